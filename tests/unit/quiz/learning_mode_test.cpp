/*
 * Clicks through learning mode, where a press on a point shows its name and turns it green (Found)
 * while the previously shown point goes back to red (Open). The quiz's own scoring stays out of
 * it: no finds are counted and the score text is empty. Other tests call nearestClickedPoint
 * directly to pin down which point a press selects.
 */
#include "quiz_test_support.h"

#include "quiz/learning_mode.h"

namespace {

class LearningMode : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        choices.mode = Mode::Learning;
    }
};

TEST_F(LearningMode, ShowsTheClickedPointAndTurnsThePreviousOneRed)
{
    QuizProgress run = threePointQuiz();
    // A leftover from a quiz is put in by hand to show that learning mode clears it.
    run.scoreText = "Punkty: 0/3\nPozostalo: 3";
    clickPoint(run, 0);
    EXPECT_EQ(run.promptText, "Alfa");
    EXPECT_EQ(pointStatuses(run), std::vector<PointStatus>({PointStatus::Found, PointStatus::Open, PointStatus::Open}));
    clickPoint(run, 2);
    EXPECT_EQ(run.promptText, "Gamma");
    EXPECT_EQ(pointStatuses(run), std::vector<PointStatus>({PointStatus::Open, PointStatus::Open, PointStatus::Found}));
    EXPECT_EQ(run.shownPoint, 2);
    EXPECT_EQ(run.scoreText, "");
    EXPECT_EQ(run.modeTitle, "Aktualny tryb: Tryb nauki");
}

TEST_F(LearningMode, PressingTheShownPointTurnsItRedAndKeepsItsName)
{
    QuizProgress run = threePointQuiz();
    clickPoint(run, 1);
    // The second press toggles the status back to Open, while the prompt goes on naming the point.
    clickPoint(run, 1);
    EXPECT_EQ(run.promptText, "Beta");
    EXPECT_EQ(run.points[1].status, PointStatus::Open);
}

TEST_F(LearningMode, PressOnEmptyMapChangesNothing)
{
    QuizProgress run = threePointQuiz();
    clickPoint(run, 1);
    clickMapAt(run, 450, 500);
    EXPECT_EQ(run.promptText, "Beta");
    EXPECT_EQ(run.shownPoint, 1);
}

// A press reaches a point 15 pixels away but not 16: x 385 still hits Alfa, 384 hits nothing, and
// 426 is 16 from Beta. At 405 both are 5 away, and Alfa wins by coming first.
TEST_F(LearningMode, NearestPointInReachWinsAndTiesGoToTheFirstInTheFile)
{
    struct Case {
        float pressX;
        int expected;
    };
    // Points at x 400 and 410; truncated distances decide.
    const Case cases[] = {{401, 0}, {404, 0}, {405, 0}, {406, 1}, {409, 1}, {424, 1}, {426, noPoint}, {385, 0},
                          {384, noPoint}};
    const QuizProgress run = quizOn({{"Alfa", 400, 300}, {"Beta", 410, 300}});
    for (const Case& c : cases)
        EXPECT_EQ(nearestClickedPoint(run, mouseAt(c.pressX, 300).mouse, MapOnWindow{}), c.expected) << "press at x " << c.pressX;
}

TEST_F(LearningMode, DistancesAreComparedTruncatedSoTheFirstInTheFileWinsATie)
{
    // From the press at (400, 300): Slant lies sqrt(85) = 9.2 away, Straight exactly 9; both count as 9.
    const TestPoint slant{"Slant", 406, 307};
    const TestPoint straight{"Straight", 409, 300};
    // Both orders are tried, since a comparison of exact distances would pick Straight each time.
    // In the third list Far is sqrt(80), truncated to 8, and Near is 3, so a truly nearer point
    // wins from the last place.
    EXPECT_EQ(nearestClickedPoint(quizOn({slant, straight}), {400, 300}, MapOnWindow{}), 0);
    EXPECT_EQ(nearestClickedPoint(quizOn({straight, slant}), {400, 300}, MapOnWindow{}), 0);
    EXPECT_EQ(nearestClickedPoint(quizOn({{"Far", 408, 304}, slant, {"Near", 403, 300}}), {400, 300}, MapOnWindow{}), 2);
}

TEST_F(LearningMode, PressesUnderTheMenusRestartButtonAreOrdinaryPresses)
{
    QuizProgress run = quizOn({{"Alfa", 400, 300}, {"Beta", 130, 200}});
    ASSERT_TRUE(menuLayout().restartButton.contains(130, 200)) << "Beta lies under the restart button";
    // Ensures that a press without effect below is not merely one swallowed by the cool-down.
    waitOutCooldown(run);
    clickPoint(run, 0);
    clickMapAt(run, 200, 210);  // empty land under the button
    EXPECT_EQ(pointStatuses(run), std::vector<PointStatus>({PointStatus::Found, PointStatus::Open}));
    EXPECT_EQ(run.promptText, "Alfa");
    clickPoint(run, 1);
    EXPECT_EQ(pointStatuses(run), std::vector<PointStatus>({PointStatus::Open, PointStatus::Found}));
    EXPECT_EQ(run.promptText, "Beta");
}

TEST_F(LearningMode, OnePointMapKeepsTheTargetDrawFinite)
{
    QuizProgress run = quizOn({{"Solo", 400, 300}});
    clickPoint(run, 0);
    EXPECT_EQ(run.points[0].status, PointStatus::Found);
    // With a single point there is no different target to draw, so a draw that insisted on one
    // would never return. The green status from learning must not pass for a find either.
    nextFrame(run);
    EXPECT_EQ(run.targetIndex, 0);
    EXPECT_EQ(run.foundCount, 0);
    EXPECT_FALSE(quizComplete(run));
}

}  // namespace
