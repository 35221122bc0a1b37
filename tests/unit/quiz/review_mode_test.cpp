// The memory of the points as the quizzes feed it, and the review mode "Powtorka" that asks the points
// due: weakest box first, ties in file order, "Nic do powtorki" when none is due.

#include "quiz_test_support.h"

#include "menu/controls_buttons.h"
#include "quiz/easy_quiz.h"
#include "quiz/hard_quiz.h"
#include "quiz/mode_start.h"
#include "quiz/point_review.h"
#include "quiz/quiz_texts.h"

namespace {

const CalendarTime december16{2026, 12, 16, 10, 0, 0};
const int today = dayNumber(december16);

class Review : public QuizTest {
protected:
    // Five points; A, C and E were missed before (box 1), B is in box 2 and was asked yesterday, D was
    // never asked.
    static QuizProgress reviewedQuiz()
    {
        QuizProgress run = quizOn({{"A", 100, 300}, {"B", 200, 300}, {"C", 300, 300}, {"D", 400, 300},
                                   {"E", 500, 300}});
        run.clock.wallTime = december16;
        run.pointMemory = {{"A", {2, 1, 1, today - 3}},
                           {"B", {1, 1, 2, today - 1}},
                           {"C", {4, 3, 1, today}},
                           {"E", {1, 0, 1, today - 10}}};
        return run;
    }

    void pressMenu(QuizProgress& quiz, const sf::FloatRect& button)
    {
        pressControlsButtons(quiz, choices.mode, entryField, menuRun.menuButtonHit, menuLayout(),
                             {button.left + button.width / 2, button.top + button.height / 2});
    }

    // The points asked in turn when each is found at the first try.
    std::vector<std::string> askedInTurn(QuizProgress& quiz)
    {
        std::vector<std::string> asked;
        for (int guard = 0; guard < 20 && !quizComplete(quiz) && hasTarget(quiz); ++guard) {
            onMap(quiz, mouseMove());
            asked.push_back(quiz.points[quiz.targetIndex].name);
            clickPoint(quiz, quiz.targetIndex);
            nextFrame(quiz);
        }
        return asked;
    }
};

TEST_F(Review, TheEasyQuizFeedsTheMemory)
{
    QuizProgress run = reviewedQuiz();
    const std::string missed = run.points[run.targetIndex].name;
    const PointRecord before = run.pointMemory[missed];
    clickPoint(run, otherThanTarget(run));
    clickPoint(run, run.targetIndex);
    EXPECT_EQ(run.pointMemory[missed], (PointRecord{before.asked + 1, before.firstTry, lowestBox, today}));
    EXPECT_FALSE(run.unsavedRecords.empty());

    nextFrame(run);
    const std::string found = run.points[run.targetIndex].name;
    const PointRecord foundBefore = run.pointMemory[found];
    clickPoint(run, run.targetIndex);
    EXPECT_EQ(run.pointMemory[found],
              (PointRecord{foundBefore.asked + 1, foundBefore.firstTry + 1, foundBefore.box + 1, today}));
}

TEST_F(Review, TheHardQuizFeedsTheMemory)
{
    choices.mode = Mode::HardQuiz;
    QuizProgress run = reviewedQuiz();
    const std::string target = run.points[run.targetIndex].name;
    run.typedAnswer = "Nowhere";
    checkTypedAnswer(run);
    EXPECT_TRUE(run.unsavedRecords.empty()) << "the point is still asked";
    run.typedAnswer = target;
    checkTypedAnswer(run);
    EXPECT_EQ(run.pointMemory[target].box, lowestBox);
    EXPECT_EQ(run.pointMemory[target].lastAskedDay, today);
}

TEST_F(Review, APointSkippedAfterAMissGoesBackToTheFirstBoxAndOneSkippedCleanIsNotAsked)
{
    QuizProgress run = reviewedQuiz();
    const std::string clean = run.points[run.targetIndex].name;
    skipTarget(run);
    EXPECT_TRUE(run.unsavedRecords.empty()) << clean << " was skipped without a try";

    const std::string missed = run.points[run.targetIndex].name;
    clickPoint(run, otherThanTarget(run));
    skipTarget(run);
    EXPECT_EQ(run.pointMemory[missed].box, lowestBox);
    EXPECT_EQ(run.pointMemory[missed].lastAskedDay, today);
}

TEST_F(Review, TheLearningModeFeedsNothing)
{
    choices.mode = Mode::Learning;
    QuizProgress run = reviewedQuiz();
    for (int point = 0; point < pointCount(run); ++point)
        clickPoint(run, point);
    EXPECT_TRUE(run.unsavedRecords.empty());
}

TEST_F(Review, AsksTheDuePointsWeakestBoxFirstThenInFileOrder)
{
    QuizProgress run = reviewedQuiz();
    pressMenu(run, menuLayout().reviewButton);
    EXPECT_EQ(choices.mode, Mode::Review);
    EXPECT_EQ(run.scoreText, "Punkty: 0/4\nPozostalo: 4");
    waitOutCooldown(run);
    EXPECT_EQ(askedInTurn(run), (std::vector<std::string>{"A", "C", "E", "B"}));
    EXPECT_EQ(run.modeTitle, "Aktualny tryb: Powtorka");
    EXPECT_EQ(run.promptText, "Brawo! \nTwoj wynik: 100%");
    EXPECT_EQ(pointStatuses(run), (std::vector<PointStatus>{PointStatus::Found, PointStatus::Found, PointStatus::Found, PointStatus::Open, PointStatus::Found}));
}

TEST_F(Review, AMissedPointIsAskedFirstAndRestartAsksWhatIsDueNow)
{
    QuizProgress run = reviewedQuiz();
    run.pointMemory = {{"D", {3, 3, 4, today}}};
    choices.mode = Mode::Review;
    startSavedMode(run, choices.mode);
    nextFrame(run);
    EXPECT_EQ(run.promptText, "Nic do powtorki. Nastepna powtorka za 4 dni") << "shown before any event";
    for (int point = 0; point < pointCount(run); ++point)
        clickPoint(run, point);
    EXPECT_EQ(pointStatuses(run), std::vector<PointStatus>(5, PointStatus::Open)) << "nothing to click";
    EXPECT_TRUE(run.unsavedRecords.empty());

    // A miss in the easy quiz sends its point back to the first box.
    pressMenu(run, menuLayout().easyButton);
    waitOutCooldown(run);
    const int missed = run.targetIndex;
    clickPoint(run, otherThanTarget(run));
    clickPoint(run, missed);
    EXPECT_EQ(run.pointMemory[run.points[missed].name].box, lowestBox);

    pressMenu(run, menuLayout().reviewButton);
    waitOutCooldown(run);
    onMap(run, mouseMove());
    EXPECT_EQ(run.targetIndex, missed);
    EXPECT_EQ(run.promptText, "Nacisnij " + run.points[missed].name);
    clickPoint(run, missed);
    nextFrame(run);
    EXPECT_TRUE(quizComplete(run));

    waitOutCooldown(run);
    pressMenu(run, menuLayout().restartButton);
    onMap(run, mouseMove());
    EXPECT_EQ(run.promptText, "Nic do powtorki. Nastepna powtorka jutro")
        << "found at the first try, it is not due again today but tomorrow";
}

TEST_F(Review, SkipTakesTheNextDuePointAndComesRound)
{
    QuizProgress run = reviewedQuiz();
    choices.mode = Mode::Review;
    startSavedMode(run, choices.mode);
    std::vector<std::string> asked;
    for (int skips = 0; skips < 5; ++skips) {
        asked.push_back(run.points[run.targetIndex].name);
        skipTarget(run);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"A", "C", "E", "B", "A"}));
}

TEST_F(Review, OtherStoredModesStartAsBefore)
{
    for (const Mode mode : {Mode::EasyQuiz, Mode::HardQuiz, Mode{0}, Mode{5}}) {
        QuizProgress run = reviewedQuiz();
        const int target = run.targetIndex;
        startSavedMode(run, mode);
        EXPECT_FALSE(run.reviewing);
        EXPECT_EQ(run.targetIndex, target);
    }
}

TEST(NothingToReview, SaysWhenTheNextReviewIs)
{
    EXPECT_EQ(nothingToReviewMessage(std::nullopt), "Nic do powtorki") << "no point asked yet";
    EXPECT_EQ(nothingToReviewMessage(1), "Nic do powtorki. Nastepna powtorka jutro");
    EXPECT_EQ(nothingToReviewMessage(2), "Nic do powtorki. Nastepna powtorka za 2 dni");
    EXPECT_EQ(nothingToReviewMessage(8), "Nic do powtorki. Nastepna powtorka za 8 dni");
}

TEST_F(Review, WithNothingDueTheMessageCountsTheDaysToTheFirstPointDue)
{
    struct Case {
        MapRecords records;
        const char* message;
    };
    const Case cases[] = {
        {{}, "Nic do powtorki"},
        {{{"B", {1, 1, 2, today}}}, "Nic do powtorki. Nastepna powtorka jutro"},
        {{{"B", {2, 2, 3, today}}, {"D", {9, 9, 5, today - 3}}}, "Nic do powtorki. Nastepna powtorka za 2 dni"},
        {{{"D", {9, 9, 5, today - 3}}}, "Nic do powtorki. Nastepna powtorka za 5 dni"},
    };
    for (const Case& c : cases) {
        QuizProgress run = reviewedQuiz();
        run.pointMemory = c.records;
        pressMenu(run, menuLayout().reviewButton);
        nextFrame(run);
        EXPECT_EQ(run.promptText, c.message);
    }
}

TEST_F(Review, OnlyTheDuePointsAreAskedTheOthersAreShownAsNotAsked)
{
    QuizProgress run = reviewedQuiz();
    EXPECT_EQ(pointsAsked(run), std::vector<bool>(5, true)) << "the easy quiz asks every point";
    pressMenu(run, menuLayout().reviewButton);
    EXPECT_EQ(pointsAsked(run), (std::vector<bool>{true, true, true, false, true}));
    waitOutCooldown(run);
    pressMenu(run, menuLayout().hardButton);
    EXPECT_EQ(pointsAsked(run), std::vector<bool>(5, true));
}

}  // namespace
