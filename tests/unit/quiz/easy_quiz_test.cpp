/*
 * Plays the easy quiz through simulated map-window events and checks score, texts and point
 * statuses after them. A click on the target finds it and a click on another point adds a miss; a
 * find is worth 1 / (misses + 1). The next target is drawn by nextFrame, not by the click, so a
 * test has to run a frame between two finds. The fixture's choices and results are shared with the
 * helpers and outlive a single quiz within a test.
 */
#include "quiz_test_support.h"

#include "quiz/quiz_texts.h"
#include "shared/notice.h"
#include "shared/point_names.h"

namespace {

class EasyQuiz : public QuizTest {
protected:
    // Finds every point in the order asked, after `missesPerPoint[i]` wrong clicks on the i-th asked point.
    void playToTheEnd(QuizProgress& quiz, const std::vector<int>& missesPerPoint)
    {
        // The frame after the right click draws the next target. Without it the following clicks
        // would still be aimed at the point just found.
        for (int misses : missesPerPoint) {
            for (int m = 0; m < misses; ++m)
                clickPoint(quiz, otherThanTarget(quiz));
            clickPoint(quiz, quiz.targetIndex);
            nextFrame(quiz);
        }
    }
};

TEST_F(EasyQuiz, ScoresLessForPointsFoundAfterMisses)
{
    struct Case {
        std::vector<int> misses;
        const char* scoreText;
        std::string endText;
    };
    // Each find adds 1 / (misses + 1), printed with six significant digits. For {1, 1, 2} that is
    // 0.5 + 0.5 + 0.333333 = 1.33333, and 1.33333 / 3 gives 44.4444 percent.
    const Case cases[] = {
        {{0, 0, 0}, "Punkty: 3/3\nPozostalo: 0", endText("100")},
        {{1, 0, 0}, "Punkty: 2.5/3\nPozostalo: 0", endText("83.3333")},
        {{2, 0, 0}, "Punkty: 2.33333/3\nPozostalo: 0", endText("77.7778")},
        {{1, 1, 2}, "Punkty: 1.33333/3\nPozostalo: 0", endText("44.4444")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scoreText);
        // The same seed gives the cases the same draws, so they differ in their misses alone.
        std::srand(0);
        // Results of earlier cases could otherwise reach the end text, such as the first case's
        // 100% as the best result.
        results.clear();
        QuizProgress run = threePointQuiz();
        playToTheEnd(run, c.misses);
        EXPECT_EQ(run.scoreText, c.scoreText);
        EXPECT_EQ(run.promptText, c.endText);
        EXPECT_EQ(pointStatuses(run), std::vector<PointStatus>({PointStatus::Found, PointStatus::Found, PointStatus::Found}));
    }
}

TEST_F(EasyQuiz, FirstPointFoundAfterTwoMissesShowsOneThird)
{
    QuizProgress run = threePointQuiz();
    clickPoint(run, otherThanTarget(run));
    clickPoint(run, otherThanTarget(run));
    clickPoint(run, run.targetIndex);
    EXPECT_EQ(run.scoreText, "Punkty: 0.333333/3\nPozostalo: 2");
}

TEST_F(EasyQuiz, PromptNamesTheTargetOnEveryEventAndTheEndMessageReplacesIt)
{
    QuizProgress run = threePointQuiz();
    // A mouse move is enough to set the prompt; no click is needed.
    onMap(run, mouseMove());
    EXPECT_EQ(run.promptText, "Nacisnij " + run.points[run.targetIndex].name);
    playToTheEnd(run, {0, 0, 0});
    onMap(run, mouseMove());
    EXPECT_EQ(run.promptText, endText("100"));
}

TEST_F(EasyQuiz, FourthMissMarksTheTargetAndLaterMissesChangeNothing)
{
    QuizProgress run = threePointQuiz();
    const int target = run.targetIndex;
    // The fourth miss marks the target. The fifth leaves the mark alone but is still counted, so
    // the find afterwards is worth 1 / (5 + 1).
    for (int miss = 1; miss <= 5; ++miss) {
        clickPoint(run, otherThanTarget(run));
        EXPECT_EQ(run.missCount, miss);
        EXPECT_EQ(run.points[target].status, miss >= 4 ? PointStatus::Marked : PointStatus::Open) << "after miss " << miss;
    }
    clickPoint(run, target);
    EXPECT_EQ(run.score, 1.0 / 6);
    EXPECT_EQ(run.points[target].status, PointStatus::Found);
}

TEST_F(EasyQuiz, PressesCountOneMissForEveryPointInReachAndNoneOnEmptyMap)
{
    QuizProgress run = quizOn({{"Alfa", 400, 300}, {"Beta", 410, 300}, {"Gamma", 700, 300}});
    askFor(run, 2);
    // The press is 5 pixels from both Alfa and Beta and neither is the target, so one press adds
    // two misses.
    clickMapAt(run, 405, 300);
    EXPECT_EQ(run.missCount, 2);
    clickMapAt(run, 550, 500);
    EXPECT_EQ(run.missCount, 2);
}

TEST_F(EasyQuiz, PressReachingTheTargetAndAnotherPointIsRightWithoutMiss)
{
    QuizProgress run = quizOn({{"Alfa", 400, 300}, {"Beta", 410, 300}});
    askFor(run, 1);
    // Alfa is in reach as well, but reaching the target decides the press: it scores a full point
    // and Alfa adds no miss.
    clickMapAt(run, 405, 300);
    EXPECT_EQ(run.missCount, 0);
    EXPECT_EQ(run.foundCount, 1);
    EXPECT_EQ(run.score, 1.0);
}

TEST_F(EasyQuiz, PressThatToggledTheMenuCountsNoMiss)
{
    // Beta lies where the map window has its menu button, so a single press hits both. Toggling
    // the menu uses the press up; otherwise Beta would count as a miss for Alfa.
    QuizProgress run = quizOn({{"Alfa", 400, 300}, {"Beta", 710, 20}});
    askFor(run, 0);
    clickMapAt(run, 710, 20);  // on Beta and on "Pokaz menu"
    EXPECT_TRUE(choices.menuShown);
    EXPECT_EQ(run.missCount, 0);
}

// The map-window rectangle that "Zrestartuj" covers in the menu is ordinary map: a press there never
// restarts the quiz, with or without the cool-down.
TEST_F(EasyQuiz, PressesUnderTheMenusRestartButtonAreOrdinaryPresses)
{
    QuizProgress run = quizOn({{"Alfa", 400, 300}, {"Beta", 130, 200}, {"Gamma", 600, 300}});
    // Guards the test's premise: if the menu layout moves, the presses below would no longer be
    // under the button and would prove nothing.
    ASSERT_TRUE(menuLayout().restartButton.contains(130, 200)) << "Beta lies under the restart button";
    // Gamma is found first so that a restart would be visible as a lost find and a reset score.
    askFor(run, 2);
    clickPoint(run, 2);
    nextFrame(run);
    askFor(run, 0);
    for (int cooldown : {5, 0}) {
        SCOPED_TRACE(cooldown);
        run.clickCooldown = cooldown;
        // Compared with the count before, because the first pass leaves its miss behind for the
        // second.
        const int missesBefore = run.missCount;
        clickPoint(run, 1);
        clickMapAt(run, 200, 210);  // empty land under the button
        EXPECT_EQ(run.missCount, missesBefore + 1) << "Beta is a wrong point, the empty land counts nothing";
        EXPECT_EQ(run.foundCount, 1);
        EXPECT_EQ(pointStatuses(run), std::vector<PointStatus>({PointStatus::Open, PointStatus::Open, PointStatus::Found}));
        EXPECT_EQ(run.scoreText, "Punkty: 1/3\nPozostalo: 2");
    }
}

TEST_F(EasyQuiz, EveryEventWearsTheCooldownDown)
{
    QuizProgress run = threePointQuiz();
    // Two events take 3 down to 1, though neither of them is a click.
    run.clickCooldown = 3;
    onMap(run, mouseMove());
    onMap(run, mouseMove());
    EXPECT_EQ(run.clickCooldown, 1);
}

TEST_F(EasyQuiz, TargetFoundTwiceInOneFrameCountsOnce)
{
    QuizProgress run = threePointQuiz();
    const int target = run.targetIndex;
    // No frame runs between the clicks, so targetIndex still names the found point. The repeats
    // must neither score again nor count as misses.
    clickPoint(run, target);
    clickPoint(run, target);
    clickPoint(run, target);
    clickPoint(run, target);
    EXPECT_EQ(run.foundCount, 1);
    EXPECT_EQ(run.score, 1.0);
    EXPECT_EQ(run.missCount, 0);
    EXPECT_EQ(run.points[target].status, PointStatus::Found);
}

TEST_F(EasyQuiz, PressesAfterTheEndCountNothing)
{
    QuizProgress run = threePointQuiz();
    playToTheEnd(run, {0, 0, 0});
    // Five presses on each point, with no target left to find, must leave finds, score, statuses
    // and the end message as they were.
    for (int point = 0; point < 3; ++point)
        for (int again = 0; again < 5; ++again)
            clickPoint(run, point);
    nextFrame(run);
    EXPECT_EQ(run.foundCount, 3);
    EXPECT_EQ(run.score, 3.0);
    EXPECT_EQ(pointStatuses(run), std::vector<PointStatus>({PointStatus::Found, PointStatus::Found, PointStatus::Found}));
    EXPECT_EQ(run.promptText, endText("100"));
}

TEST_F(EasyQuiz, MapWithoutPointsAsksNothingAndNeverEnds)
{
    // With nothing to draw, the target is noPoint and presses must cope with that. Zero found of
    // zero points does not count as complete, so no end message appears.
    QuizProgress run = quizOn({});
    EXPECT_EQ(run.targetIndex, noPoint);
    EXPECT_EQ(run.scoreText, "Punkty: 0/0\nPozostalo: 0");
    onMap(run, mouseMove());
    clickMapAt(run, 100, 100);
    nextFrame(run);
    EXPECT_EQ(run.promptText, "");
    EXPECT_EQ(run.foundCount, 0);
    EXPECT_EQ(run.targetIndex, noPoint);
    EXPECT_FALSE(quizComplete(run));
}

TEST_F(EasyQuiz, OnePointMapEndsAfterItsOnlyPoint)
{
    QuizProgress run = quizOn({{"Solo", 400, 300}});
    EXPECT_EQ(run.targetIndex, 0);
    clickPoint(run, 0);
    nextFrame(run);
    EXPECT_EQ(run.promptText, endText("100"));
}

TEST_F(EasyQuiz, ThePromptNamesTheNextPointInTheTickItIsDrawnWithSpacesForUnderscores)
{
    QuizProgress run = quizOn({{"Zielona_Gora", 400, 300}, {"Nowa_Sol", 500, 300}, {"Opole", 600, 300}});
    // The tick alone sets the prompt, so the pupil sees a name before moving the mouse.
    nextFrame(run);
    EXPECT_EQ(run.promptText, "Nacisnij " + shownName(run.points[run.targetIndex].name)) << "before any event";
    clickPoint(run, run.targetIndex);
    nextFrame(run);
    EXPECT_EQ(run.promptText, "Nacisnij " + shownName(run.points[run.targetIndex].name));
    // A skip changes the target without finding it, and the tick after it must already show the
    // new name.
    skipTarget(run);
    nextFrame(run);
    EXPECT_EQ(run.promptText, "Nacisnij " + shownName(run.points[run.targetIndex].name));
    EXPECT_EQ(run.promptText.find('_'), std::string::npos);
    // Two entries suffice: one of the three points was found above, and the skipped one is still
    // open.
    playToTheEnd(run, {0, 0});
    EXPECT_EQ(run.promptText, endText("100")) << "the end message in the tick of the last point";
}

TEST_F(EasyQuiz, AWrongClickNamesThePointClickedForASecondAndStillCountsAMiss)
{
    QuizProgress run = quizOn({{"Zielona_Gora", 400, 300}, {"Opole", 500, 300}, {"Lodz", 600, 300}});
    const int wrong = otherThanTarget(run);
    clickPoint(run, wrong);
    EXPECT_EQ(run.missCount, 1);
    EXPECT_EQ(shownNotice(run.wrongClickName), "To jest " + shownName(run.points[wrong].name));
    EXPECT_EQ(run.wrongClickPoint, wrong);
    // The notice lasts 60 ticks, so it is still there after 59 and gone after one more.
    for (int tick = 0; tick < 59; ++tick)
        nextFrame(run);
    EXPECT_NE(shownNotice(run.wrongClickName), "") << "still shown after 59 ticks";
    nextFrame(run);
    EXPECT_EQ(shownNotice(run.wrongClickName), "") << "gone after a second";

    clickMapAt(run, 50, 50);
    EXPECT_EQ(shownNotice(run.wrongClickName), "") << "a click on empty map names nothing";
    clickPoint(run, run.targetIndex);
    EXPECT_EQ(shownNotice(run.wrongClickName), "") << "a right click names nothing";
}

// What the pupil clicks was aimed at the target on the screen: in the tick in which "Pomin" in the menu
// window changed it, a press in the map window counts neither for the new point nor against it.
TEST_F(EasyQuiz, APressInTheTickOfASkipCountsNothing)
{
    QuizProgress run = threePointQuiz();
    const int skipped = run.targetIndex;
    skipTarget(run);
    // Without the rule the first press would score the new point and the second would count a
    // miss, since the skipped point is now a wrong one.
    clickPoint(run, run.targetIndex);
    clickPoint(run, skipped);
    EXPECT_EQ(run.foundCount, 0);
    EXPECT_EQ(run.missCount, 0);
    // The frame brings the new target to the screen, and from then on presses count again.
    nextFrame(run);
    clickPoint(run, run.targetIndex);
    EXPECT_EQ(run.foundCount, 1) << "once the new point is on the screen";
}

}  // namespace
