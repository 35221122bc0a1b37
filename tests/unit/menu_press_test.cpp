/*
 * Checks what a press on the menu's control buttons does to a quiz run: which mode starts, which
 * button wins when several overlap, what the click cooldown holds back and when menuButtonHit is
 * set or cleared. Presses go in through pressControlsButtons, while the current mode sits in tryb,
 * outside the run. The last test calls startMode directly and pins which fields a start resets and
 * which it leaves alone.
 */
#include "quiz_test_support.h"

#include "quiz/menu_press.h"
#include "quiz/mode_start.h"
#include "quiz/quiz_texts.h"

namespace {

class MenuPress : public QuizTest {
protected:
    // Aims at the centre of the rectangle, so the press lands on the button whatever its size. It
    // passes the plain layout; a test with a changed layout calls pressControlsButtons itself.
    static void pressAt(QuizRun& run, const sf::FloatRect& button)
    {
        pressControlsButtons(run, layout(), {button.left + button.width / 2, button.top + button.height / 2});
    }
};

TEST_F(MenuPress, ModeButtonsAndRestartStartTheirModes)
{
    struct Case {
        const char* what;
        // A pointer to member, so a row names its button and layout().*c.button reads the
        // rectangle in the loop.
        sf::FloatRect QuizLayout::*button;
        int modeBefore;
        int modeAfter;
    };
    const Case cases[] = {
        {"easy", &QuizLayout::easyButton, 2, 1},       {"learn", &QuizLayout::learnButton, 1, 2},
        {"hard", &QuizLayout::hardButton, 1, 3},       {"restart in 1", &QuizLayout::restartButton, 1, 1},
        {"restart in 2", &QuizLayout::restartButton, 2, 2}, {"restart in 3", &QuizLayout::restartButton, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tryb = c.modeBefore;
        QuizRun run = threePointQuiz();
        // Not zero, so the reset shows even in the restart rows, where the mode stays the same.
        run.foundCount = 2;
        pressAt(run, layout().*c.button);
        EXPECT_EQ(tryb, c.modeAfter);
        EXPECT_EQ(run.foundCount, 0);
        EXPECT_EQ(run.clickCooldown, 10);
        EXPECT_TRUE(run.menuButtonHit);
        EXPECT_EQ(run.modeTitle, modeLabel(c.modeAfter));
    }
}

TEST_F(MenuPress, ChainTestsLearningThenHardThenEasy)
{
    QuizLayout overlapping = layout();
    overlapping.hardButton = overlapping.learnButton;
    overlapping.easyButton = overlapping.learnButton;
    QuizRun run = threePointQuiz();
    pressControlsButtons(run, overlapping, {200, 90});
    EXPECT_EQ(tryb, 2);

    // An empty rectangle contains no point, so the same press now falls through to the hard
    // button. The cooldown is cleared because the first press started it.
    overlapping.learnButton = {};
    run.clickCooldown = 0;
    pressControlsButtons(run, overlapping, {200, 90});
    EXPECT_EQ(tryb, 3);
}

TEST_F(MenuPress, DuringTheCooldownModeButtonsAreDroppedAndClearTheHit)
{
    QuizRun run = threePointQuiz();
    pressAt(run, layout().hardButton);
    ASSERT_EQ(tryb, 3);
    // The first press left the cooldown running and menuButtonHit set, so the checks below show
    // that the second one starts nothing yet clears the hit.
    run.foundCount = 1;
    pressAt(run, layout().easyButton);
    EXPECT_EQ(tryb, 3);
    EXPECT_EQ(run.foundCount, 1);
    EXPECT_FALSE(run.menuButtonHit);
}

TEST_F(MenuPress, RestartRefusedByTheCooldownStillSuspendsDocking)
{
    QuizRun run = threePointQuiz();
    // Restart differs from the mode buttons here: refused by the cooldown, it still sets
    // menuButtonHit.
    run.clickCooldown = 4;
    run.foundCount = 1;
    pressAt(run, layout().restartButton);
    EXPECT_EQ(run.foundCount, 1);
    EXPECT_TRUE(run.menuButtonHit);
}

TEST_F(MenuPress, RestartWithNoModeDoesNothingButSuspendDocking)
{
    tryb = 0;
    QuizRun run = threePointQuiz();
    pressAt(run, layout().restartButton);
    EXPECT_EQ(tryb, 0);
    EXPECT_EQ(run.clickCooldown, 0);
    EXPECT_TRUE(run.menuButtonHit);
}

TEST_F(MenuPress, SkipActsDuringTheCooldown)
{
    QuizRun run = threePointQuiz();
    run.clickCooldown = 9;
    const int before = run.targetIndex;
    pressAt(run, layout().skipButton);
    EXPECT_NE(run.targetIndex, before);
    EXPECT_TRUE(run.menuButtonHit);
}

TEST_F(MenuPress, PressOnNoButtonClearsTheHit)
{
    QuizRun run = threePointQuiz();
    run.menuButtonHit = true;
    pressControlsButtons(run, layout(), {20, 600});
    EXPECT_FALSE(run.menuButtonHit);
}

TEST_F(MenuPress, StartsSetTheirPromptsAndKeepWhatTheyDoNotTouch)
{
    struct Case {
        int mode;
        const char* prefix;
        const char* prompt;  // nullptr: unchanged
        const char* scoreText;
        int shownPoint;
    };
    // Mode 1 leaves the prompt text, mode 2 empties it but keeps prefix and score, and mode 3
    // takes away the shown point.
    const Case cases[] = {
        {1, "Nacisnij ", nullptr, "Punkty: 0/3\nPozostalo: 3", 2},
        {2, "before ", "", "kept", 2},
        {3, "Podpisz zaznaczone\n", "Podpisz zaznaczone\n", "Punkty: 0/3\nPozostalo: 3", noPoint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        QuizRun run = threePointQuiz();
        run.promptPrefix = "before ";
        run.promptText = "unchanged";
        run.scoreText = "kept";
        run.shownPoint = 2;
        run.typedAnswer = "typed";
        run.entryField = 2;
        run.hintText = "hint";
        run.missCount = 3;
        run.pointStatus = {pointFound, pointMarked, pointFound};
        startMode(run, c.mode);
        EXPECT_EQ(run.promptPrefix, c.prefix);
        EXPECT_EQ(run.promptText, c.prompt ? c.prompt : "unchanged");
        EXPECT_EQ(run.scoreText, c.scoreText);
        EXPECT_EQ(run.shownPoint, c.shownPoint);
        EXPECT_EQ(run.typedAnswer, "typed");
        EXPECT_EQ(run.entryField, noEntryField);
        EXPECT_EQ(run.hintText, "");
        EXPECT_EQ(run.missCount, 0);
        EXPECT_EQ(run.pointStatus, std::vector<int>({pointOpen, pointOpen, pointOpen}));
    }
}

}  // namespace
