#include "quiz_test_support.h"

#include "quiz/mode_start.h"

#include <set>

namespace {

class TargetDraw : public QuizTest {};

std::vector<TestPoint> pointsInARow(int count)
{
    std::vector<TestPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back({"P" + std::to_string(i), 400 + 40 * i, 300});
    return points;
}

TEST_F(TargetDraw, EveryRunAsksTheSameFirstPoint)
{
    std::srand(0);
    const int first = quizOn(pointsInARow(7)).targetIndex;
    std::srand(0);
    EXPECT_EQ(quizOn(pointsInARow(7)).targetIndex, first);
}

TEST(QuizSeed, TakesTheNumberOfTheVariableOrElseTheClock)
{
    EXPECT_EQ(quizSeed(nullptr, 77), 77u);
    EXPECT_EQ(quizSeed("0", 77), 0u);
    EXPECT_EQ(quizSeed("12345", 77), 12345u);
    EXPECT_EQ(quizSeed("4294967295", 77), 4294967295u);
    for (const char* notANumber : {"", "abc", "12x", "-1", " 5", "1.5", "99999999999999999999"})
        EXPECT_EQ(quizSeed(notANumber, 77), 77u) << '"' << notANumber << '"';
}

TEST_F(TargetDraw, FoundTargetIsReplacedByAPointNotFoundAndTheHintCleared)
{
    QuizProgress run = quizOn(pointsInARow(6));
    for (int found = 1; found < 6; ++found) {
        clickPoint(run, run.targetIndex);
        run.missCount = 3;
        run.hintText = "hint";
        nextFrame(run);  // pickNextTarget, as the tick plays it
        EXPECT_NE(run.points[run.targetIndex].status, PointStatus::Found);
        EXPECT_EQ(run.missCount, 0);
        EXPECT_EQ(run.hintText, "");
    }
}

TEST_F(TargetDraw, CompleteQuizClearsMissesAndHintEveryFrame)
{
    QuizProgress run = quizOn(pointsInARow(2));
    clickPoint(run, run.targetIndex);
    nextFrame(run);
    clickPoint(run, run.targetIndex);
    run.hintText = "hint";
    run.missCount = 2;
    pickNextTarget(run);
    EXPECT_EQ(run.hintText, "");
    EXPECT_EQ(run.missCount, 0);
}

TEST_F(TargetDraw, StopsWhenNoPointIsLeftThatIsNotFound)
{
    QuizProgress run = quizOn(pointsInARow(4));
    for (QuizPoint& point : run.points)
        point.status = PointStatus::Found;
    run.foundCount = 0;  // as in the learning mode, where choices.menuShown points are not counted
    pickNextTarget(run);
    EXPECT_EQ(run.points[run.targetIndex].status, PointStatus::Found);
}

TEST_F(TargetDraw, SkipNeverAsksTheSamePointAndReachesEveryOther)
{
    for (int count : {2, 3, 5, 8}) {
        SCOPED_TRACE(count);
        QuizProgress run = quizOn(pointsInARow(count));
        std::set<int> asked;
        for (int skip = 0; skip < 200; ++skip) {
            const int before = run.targetIndex;
            skipTarget(run);
            EXPECT_NE(run.targetIndex, before);
            asked.insert(run.targetIndex);
        }
        EXPECT_EQ(static_cast<int>(asked.size()), count);
    }
}

TEST_F(TargetDraw, SkipUnmarksTheTargetAndClearsTheHint)
{
    QuizProgress run = quizOn(pointsInARow(3));
    const int skipped = run.targetIndex;
    run.points[skipped].status = PointStatus::Marked;
    run.missCount = 4;
    run.hintText = "hint";
    skipTarget(run);
    EXPECT_EQ(run.points[skipped].status, PointStatus::Open);
    EXPECT_EQ(run.missCount, 0);
    EXPECT_EQ(run.hintText, "");
}

TEST_F(TargetDraw, SkipOnAOnePointMapKeepsItsOnlyPoint)
{
    QuizProgress run = quizOn(pointsInARow(1));
    run.points[0].status = PointStatus::Marked;
    run.hintText = "hint";
    skipTarget(run);
    EXPECT_EQ(run.targetIndex, 0);
    EXPECT_EQ(run.points[0].status, PointStatus::Open);
    EXPECT_EQ(run.hintText, "");
}

TEST_F(TargetDraw, SkipAfterTheEndReopensNothing)
{
    QuizProgress run = quizOn(pointsInARow(2));
    clickPoint(run, run.targetIndex);
    nextFrame(run);
    clickPoint(run, run.targetIndex);
    nextFrame(run);
    const int target = run.targetIndex;
    skipTarget(run);
    nextFrame(run);
    EXPECT_EQ(run.targetIndex, target);
    EXPECT_EQ(pointStatuses(run), std::vector<PointStatus>({PointStatus::Found, PointStatus::Found}));
    EXPECT_EQ(run.promptText, endText("100"));
}

TEST_F(TargetDraw, SkipOnAMapWithoutPointsDoesNothing)
{
    QuizProgress run = quizOn({});
    skipTarget(run);
    pickNextTarget(run);
    EXPECT_EQ(run.targetIndex, noPoint);
}

}  // namespace
