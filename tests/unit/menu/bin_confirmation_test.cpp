#include "menu/bin_confirmation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using A = ChooserAction;

// One frame as the chooser page sees it: the bin held (if any) and the left button, at a time.
struct Frame {
    std::optional<int> bin;
    bool leftHeld;
    double seconds;
};

std::vector<BinStep> play(const std::vector<Frame>& frames)
{
    BinConfirmation confirmation;
    confirmation.leftWasHeld = false;
    std::vector<BinStep> steps;
    for (const Frame& frame : frames)
        steps.push_back(stepBinConfirmation(confirmation, frame.bin, frame.leftHeld, frame.seconds));
    return steps;
}

using S = BinStep;

TEST(BinConfirmation, OnlyASecondPressOnTheSameBinWithinThreeSecondsDeletes)
{
    const struct {
        const char* what;
        std::vector<Frame> frames;
        std::vector<BinStep> steps;
    } cases[] = {
        {"one press held long marks only", {{1, true, 0}, {1, true, 0.5}, {1, true, 2}, {1, false, 2.1}},
         {S::Marked, S::Nothing, S::Nothing, S::Nothing}},
        {"two presses on the same bin", {{1, true, 0}, {1, false, 0.2}, {1, true, 0.4}},
         {S::Marked, S::Nothing, S::Confirmed}},
        {"the second press just within three seconds", {{2, true, 0}, {2, false, 0.1}, {2, true, 3.0}},
         {S::Marked, S::Nothing, S::Confirmed}},
        {"the second press too late marks again",
         {{2, true, 0}, {2, false, 0.1}, {2, true, 3.1}, {2, false, 3.2}, {2, true, 3.5}},
         {S::Marked, S::Nothing, S::Marked, S::Nothing, S::Confirmed}},
        {"the mark runs out without a press", {{2, true, 0}, {std::nullopt, false, 1}, {std::nullopt, false, 3.2}},
         {S::Marked, S::Nothing, S::Cancelled}},
        {"another bin moves the mark", {{1, true, 0}, {1, false, 0.1}, {2, true, 0.2}, {2, false, 0.3}, {1, true, 0.4}},
         {S::Marked, S::Nothing, S::Marked, S::Nothing, S::Marked}},
        {"a press elsewhere cancels",
         {{1, true, 0}, {1, false, 0.1}, {std::nullopt, true, 0.2}, {std::nullopt, false, 0.3}, {1, true, 0.4}},
         {S::Marked, S::Nothing, S::Cancelled, S::Nothing, S::Marked}},
        {"a press that slides onto the bin is no press on it", {{std::nullopt, true, 0}, {1, true, 0.1}},
         {S::Nothing, S::Nothing}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(play(c.frames), c.steps) << c.what;
}

TEST(BinConfirmation, APressHeldFromTheRunBeforeCountsForNothing)
{
    BinConfirmation confirmation;
    EXPECT_EQ(stepBinConfirmation(confirmation, 0, true, 0), S::Nothing);
    EXPECT_FALSE(confirmation.markedRow);
}

TEST(BinConfirmation, AKeyOrTheWheelDropsTheMark)
{
    BinConfirmation confirmation;
    confirmation.leftWasHeld = false;
    stepBinConfirmation(confirmation, 3, true, 0);
    stepBinConfirmation(confirmation, 3, false, 0.1);
    cancelBinConfirmation(confirmation);
    EXPECT_EQ(stepBinConfirmation(confirmation, 3, true, 0.2), S::Marked);
}

TEST(BinConfirmation, TheHitsKeepTheBinOnlyWhenConfirmedAndTheMessageFollows)
{
    BinConfirmation confirmation;
    confirmation.leftWasHeld = false;
    Notice notice;
    const std::vector<ChooserHit> onBin{{A::DeleteMap, 1}};
    EXPECT_TRUE(confirmedChooserHits(onBin, confirmation, true, 0, notice).empty());
    EXPECT_EQ(shownNotice(notice), binConfirmationNotice);
    EXPECT_TRUE(confirmedChooserHits(onBin, confirmation, false, 0.1, notice).empty());
    EXPECT_EQ(confirmedChooserHits(onBin, confirmation, true, 0.3, notice), onBin);
    EXPECT_EQ(shownNotice(notice), "") << "the message ends with the deletion";

    confirmedChooserHits(onBin, confirmation, true, 5, notice);  // a new press: marked again
    const std::vector<ChooserHit> onLabel{{A::ChooseMap, 0}};
    confirmedChooserHits({}, confirmation, false, 5.1, notice);
    EXPECT_EQ(confirmedChooserHits(onLabel, confirmation, true, 5.2, notice), onLabel) << "other widgets still act";
    EXPECT_EQ(shownNotice(notice), "") << "a press elsewhere ends the message";
    EXPECT_FALSE(confirmation.markedRow);
}

}  // namespace
