// The results file: its line format, hostile lines, the best result of a map in a mode, appending, and
// the dates it writes.

#include "library/calendar.h"
#include "library/results_file.h"
#include "quiz/quiz_modes.h"
#include "temp_library.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const std::vector<std::string> modeNames = resultModeNames();
const QuizResult polskaEasy{"2026-12-16 09:15:35", "Polska", "Quiz latwy", "83.3333", 83, 3};

TEST(ResultLine, IsTabSeparatedAndReadsBack)
{
    EXPECT_EQ(formatResultLine(polskaEasy), "2026-12-16 09:15:35\tPolska\tQuiz latwy\t83.3333\t83\t3\n");
    const QuizResult hard{"2027-01-02 00:00:00", "Europa", "Quiz trudny", "100", 0, 1};
    for (const QuizResult& result : {polskaEasy, hard}) {
        std::string line = formatResultLine(result);
        line.pop_back();
        const std::optional<QuizResult> back = parseResultLine(line, modeNames);
        ASSERT_TRUE(back) << line;
        EXPECT_EQ(formatResultLine(*back), formatResultLine(result));
    }
    EXPECT_TRUE(parseResultLine("2026-12-16 09:15:35\tPolska\tQuiz latwy\t83.3333\t83\t3\r", modeNames))
        << "a line edited on Windows";
}

TEST(ResultLine, HostileLinesAreSkipped)
{
    const char* const hostile[] = {
        "",
        "data\tmapa\ttryb\twynik (%)\tczas (s)\tpunkty",  // the header
        "2026-12-16 09:15:35\tPolska\tQuiz latwy\t83.3333\t83",
        "2026-12-16 09:15:35\tPolska\tQuiz latwy\t83.3333\t83\t3\textra",
        "\tPolska\tQuiz latwy\t83\t83\t3",
        "2026-12-16\t\tQuiz latwy\t83\t83\t3",
        "2026-12-16\t../etc\tQuiz latwy\t83\t83\t3",
        "2026-12-16\tNowy Jork\tQuiz latwy\t83\t83\t3",
        "2026-12-16\tPolska\tTryb nauki\t83\t83\t3",
        "2026-12-16\tPolska\tquiz latwy\t83\t83\t3",
        "2026-12-16\tPolska\tQuiz latwy\tnan\t83\t3",
        "2026-12-16\tPolska\tQuiz latwy\tinf\t83\t3",
        "2026-12-16\tPolska\tQuiz latwy\t100.5\t83\t3",
        "2026-12-16\tPolska\tQuiz latwy\t-1\t83\t3",
        "2026-12-16\tPolska\tQuiz latwy\t1e999\t83\t3",
        "2026-12-16\tPolska\tQuiz latwy\t83%\t83\t3",
        "2026-12-16\tPolska\tQuiz latwy\t83\t-5\t3",
        "2026-12-16\tPolska\tQuiz latwy\t83\t99999999999999999999\t3",
        "2026-12-16\tPolska\tQuiz latwy\t83\t83\t0",
        "2026-12-16\tPolska\tQuiz latwy\t83\t83\t3.5",
        "2026-12\x01-16\tPolska\tQuiz latwy\t83\t83\t3",
    };
    for (const char* line : hostile)
        EXPECT_FALSE(parseResultLine(line, modeNames)) << line;
}

TEST(ResultsFile, ReadingKeepsTheSoundLinesAmongBadOnes)
{
    std::istringstream in(std::string(resultsHeader) + "garbage\n" + formatResultLine(polskaEasy) +
                          std::string("\0\xff\t\t\n", 5) + formatResultLine(polskaEasy));
    EXPECT_EQ(parseResults(in, modeNames).size(), 2u);
}

TEST(ResultsFile, BestIsTheHighestOfTheMapInTheMode)
{
    const std::vector<QuizResult> results{
        {"d", "Polska", "Quiz latwy", "83.3333", 1, 3}, {"d", "Polska", "Quiz latwy", "100", 1, 3},
        {"d", "Polska", "Quiz latwy", "9.5", 1, 3},     {"d", "Polska", "Quiz trudny", "50", 1, 3},
        {"d", "Europa", "Quiz latwy", "66.6667", 1, 3}};
    EXPECT_EQ(bestPercentage(results, "Polska", "Quiz latwy"), "100") << "compared as numbers, not as text";
    EXPECT_EQ(bestPercentage(results, "Polska", "Quiz trudny"), "50");
    EXPECT_EQ(bestPercentage(results, "Europa", "Quiz latwy"), "66.6667");
    EXPECT_EQ(bestPercentage(results, "Europa", "Quiz trudny"), std::nullopt);
    EXPECT_EQ(bestPercentage(results, "Swiat", "Quiz latwy"), std::nullopt);
    EXPECT_EQ(bestPercentages(results, {"Europa", "Swiat", "Polska"}, "Quiz latwy"),
              (std::vector<std::optional<std::string>>{"66.6667", std::nullopt, "100"}))
        << "several maps in one pass, in the order asked";
}

// The best lines alone answer as all of them: numbers compared as numbers, the first of equal ones, a
// higher line that cannot be read skipped, Windows line ends read.
TEST(ResultsFile, TheBestLinesGiveTheSameBestResults)
{
    const std::string text = std::string(resultsHeader) +
                             "d\tPolska\tQuiz latwy\t83.3333\t1\t3\n"
                             "d\tPolska\tQuiz latwy\t100.0\t1\t3\r\n"
                             "d\tPolska\tQuiz latwy\t9.5\t1\t3\n"
                             "d\tPolska\tQuiz latwy\t100\t1\t3\n"
                             "d\tPolska\tQuiz trudny\t99\t1\t0\n"   // no points: not a result
                             "d\tPolska\tQuiz trudny\t50\t1\t3\n"
                             "d\tPolska\tQuiz zly\t90\t1\t3\n"
                             "d\tEuropa\tQuiz latwy\t66.6667\t1\t3";
    const std::vector<QuizResult> bests = bestResultLines(text, modeNames);
    std::istringstream in(text);
    const std::vector<QuizResult> all = parseResults(in, modeNames);
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(bests.size(), 3u);
    for (const char* map : {"Polska", "Europa", "Swiat"})
        for (const std::string& mode : modeNames)
            EXPECT_EQ(bestPercentage(bests, map, mode), bestPercentage(all, map, mode)) << map << ", " << mode;
    EXPECT_EQ(bestPercentage(bests, "Polska", "Quiz latwy"), "100.0");
}

class ResultsFileOnDisk : public TempLibrary {};

TEST_F(ResultsFileOnDisk, AppendingStartsANewFileWithTheHeaderAndKeepsOldLines)
{
    ASSERT_TRUE(appendResult(data, polskaEasy));
    EXPECT_EQ(readFile(resultsFilePath), std::string(resultsHeader) + formatResultLine(polskaEasy));

    writeFile(resultsFilePath, "a line a person typed without an end");
    ASSERT_TRUE(appendResult(data, polskaEasy));
    EXPECT_EQ(readFile(resultsFilePath), "a line a person typed without an end\n" + formatResultLine(polskaEasy));
    EXPECT_EQ(readResultsFile(data, modeNames).size(), 1u);
}

TEST_F(ResultsFileOnDisk, AFailedAppendReportsAndLeavesNothing)
{
    ::testing::internal::CaptureStdout();
    const DataFolder withoutFiles(root / "Missing");
    EXPECT_FALSE(appendResult(withoutFiles, polskaEasy));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "unable to write Wyniki.txt\n");
    EXPECT_FALSE(std::filesystem::exists(root / "Missing"));
    EXPECT_TRUE(readResultsFile(withoutFiles, modeNames).empty());
}

TEST(Calendar, DayNumbersAndDates)
{
    EXPECT_EQ(dayNumber(1970, 1, 1), 0);
    EXPECT_EQ(dayNumber(2000, 3, 1) - dayNumber(2000, 2, 28), 2) << "2000 is a leap year";
    EXPECT_EQ(dayNumber(2100, 3, 1) - dayNumber(2100, 2, 28), 1) << "2100 is not";
    for (const char* date : {"1970-01-01", "2024-02-29", "2026-12-16", "1969-12-31", "9999-12-31"})
        EXPECT_EQ(formatDate(parseDate(date).value_or(-1)), date);
    for (const char* bad : {"", "2026-1-16", "2026-13-01", "2026-02-30", "2026-12-32", "2026/12/16", "2026-12-16x",
                            "+026-12-16"})
        EXPECT_FALSE(parseDate(bad)) << bad;
    EXPECT_EQ(formatDateTime({2026, 12, 6, 9, 5, 3}), "2026-12-06 09:05:03");
}

}  // namespace
