// When a finished quiz is recorded in the results file: once per completion of an easy or a hard quiz,
// with the time since its start, and the end message's second line.

#include "quiz/quiz_results.h"
#include "quiz_test_support.h"
#include "temp_library.h"

namespace {

class QuizResults : public QuizTest {
protected:
    // Finds every point at the first try, one frame apart, the clock going on by `secondsPerPoint`: a click
    // on it, or in the hard quiz its name typed.
    void playToTheEnd(QuizProgress& quiz, double secondsPerPoint)
    {
        while (!quizComplete(quiz)) {
            // The clock moves on before the find, so the time of the last point is included in the
            // result.
            quiz.clock.seconds += secondsPerPoint;
            if (choices.mode == Mode::HardQuiz) {
                // The answer is set directly instead of being typed, and Return alone submits it.
                quiz.typedAnswer = quiz.points[quiz.targetIndex].name;
                onMap(quiz, key(sf::Keyboard::Return));
            } else {
                clickPoint(quiz, quiz.targetIndex);
            }
            // This frame draws the next target and, after the last point, also records the
            // finished quiz.
            nextFrame(quiz);
        }
    }

    QuizProgress started(double atSeconds)
    {
        QuizProgress run = threePointQuiz();
        run.mapName = "Polska";
        run.clock = {atSeconds, {2026, 12, 16, 9, 15, 35}};
        // The reset comes after the clock is set because it takes the start time from it; the
        // measured time then begins at atSeconds and not at zero.
        resetQuizProgress(run);
        return run;
    }
};

TEST_F(QuizResults, AFinishedQuizIsTakenOnceWithItsTimeAndResult)
{
    QuizProgress run = started(10.0);
    playToTheEnd(run, 20.5);
    ASSERT_EQ(results.size(), 1u) << "taken by the tick that saw the completion";
    // Three points at 20.5 seconds take 61.5, written as 61 whole seconds; the 10 on the clock at
    // the start are not included.
    EXPECT_EQ(formatResultLine(results.back()), "2026-12-16 09:15:35\tPolska\tQuiz latwy\t100\t61\t3\n");
    EXPECT_FALSE(takeFinishedQuiz(run, Mode::EasyQuiz)) << "the same completion again";

    // A reset opens the quiz again, so its next completion gives a second result.
    resetQuizProgress(run);
    EXPECT_FALSE(takeFinishedQuiz(run, Mode::EasyQuiz)) << "an open quiz";
    choices.mode = Mode::HardQuiz;
    playToTheEnd(run, 1.0);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results.back().mode, "Quiz trudny");
}

TEST_F(QuizResults, OnlyTheEasyAndTheHardQuizKeepResults)
{
    for (const Mode mode : {Mode::Learning, Mode{0}, Mode{7}}) {
        QuizProgress run = started(0.0);
        playToTheEnd(run, 1.0);
        EXPECT_FALSE(takeFinishedQuiz(run, mode)) << static_cast<int>(mode);
    }
}

// Minutes do not roll over into hours: 3725 seconds are 62 * 60 + 5, shown as "62:05". Seconds are
// padded to two digits.
TEST(EndNote, TimeInMinutesAndSecondsAndTheBest)
{
    EXPECT_EQ(endNote(83, "100"), "Czas: 1:23   Najlepszy wynik: 100%");
    EXPECT_EQ(formatDuration(0), "0:00");
    EXPECT_EQ(formatDuration(59), "0:59");
    EXPECT_EQ(formatDuration(3725), "62:05");
}

class QuizResultsOnDisk : public TempLibrary {};

TEST_F(QuizResultsOnDisk, FinishingTakesOneLineAndTheEndMessageGetsItsSecondLine)
{
    // The hard quiz's 100% is there to be ignored: the best result in the end message must come
    // from the same mode, 91.6667.
    writeFile(resultsFilePath, std::string(resultsHeader) +
                                   "2026-12-01 08:00:00\tPolska\tQuiz latwy\t91.6667\t200\t3\n"
                                   "2026-12-01 08:00:00\tPolska\tQuiz trudny\t100\t200\t3\n");
    QuizProgress run = makeQuizProgress({{"A", "B"}, {10, 20}, {10, 20}});
    run.mapName = "Polska";
    // The fraction is cut off, not rounded, so 83.9 seconds appear as 1:23.
    run.clock.seconds = 83.9;
    // The finished state is set by hand, without events: both points found for 1.5 of 2, which is
    // 75%.
    for (QuizPoint& point : run.points)
        point.status = PointStatus::Found;
    run.foundCount = 2;
    run.score = 1.5;

    std::vector<QuizResult> known = readResultsFile(data, resultModeNames());
    // Finishing adds the result to known in memory, two lines read plus one; the file grows
    // through appendResult below.
    const std::optional<QuizResult> finished = finishQuiz(run, Mode::EasyQuiz, known);
    ASSERT_TRUE(finished);
    EXPECT_FALSE(finishQuiz(run, Mode::EasyQuiz, known)) << "one result per completion";
    ASSERT_EQ(known.size(), 3u);
    ASSERT_TRUE(appendResult(data, *finished));
    // Writes the end message, whose second line is the note that finishQuiz prepared, so it has to
    // come after it.
    checkQuizEnd(run);
    EXPECT_EQ(run.promptText, "Brawo! \nTwoj wynik: 75%\nCzas: 1:23   Najlepszy wynik: 91.6667%");
    const std::vector<QuizResult> results = readResultsFile(data, resultModeNames());
    ASSERT_EQ(results.size(), 3u) << "one line per completion";
    EXPECT_EQ(results.back().percentage, "75");

    resetQuizProgress(run);
    EXPECT_EQ(run.endNote, "") << "a restart clears the note";
}

}  // namespace
