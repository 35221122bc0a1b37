// An answer's writes on their own thread: all done, in the order handed over, when `finish` returns or the
// writer goes; records whose journal write failed go with the next ones.

#include "app/answer_writes.h"
#include "temp_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using AnswerWritesTest = TempLibrary;

QuizResult resultNumber(int n)
{
    return {"2026-12-16 09:15:35", "Polska", "Quiz latwy", std::to_string(n), n, 1};
}

TEST_F(AnswerWritesTest, EveryWriteIsDoneInTurnByTheEndOrWhenFinished)
{
    std::string results = resultsHeader;
    {
        AnswerWrites writes(data, "Polska");
        for (int n = 1; n <= 50; ++n) {
            writes.addResult(resultNumber(n));
            writes.addRecords({{"Warszawa", {n, n, 2, 20000 + n}}});
            results += formatResultLine(resultNumber(n));
        }
        writes.finish();
        EXPECT_EQ(readFile(resultsFilePath), results);
        EXPECT_EQ(readMapRecords(data, "Polska"), (MapRecords{{"Warszawa", {50, 50, 2, 20050}}}));
        writes.addRecords({{"Krakow", {1, 0, 1, 20051}}});
    }
    EXPECT_EQ(readMapRecords(data, "Polska"),
              (MapRecords{{"Warszawa", {50, 50, 2, 20050}}, {"Krakow", {1, 0, 1, 20051}}}))
        << "written before the writer went";
}

TEST_F(AnswerWritesTest, RecordsWhoseWriteFailedGoWithTheNextRecords)
{
    std::filesystem::remove_all(root / "Files");  // nowhere to write the journal
    ::testing::internal::CaptureStdout();
    AnswerWrites writes(data, "Polska");
    writes.addRecords({{"Warszawa", {1, 1, 2, 20000}}, {"Krakow", {1, 0, 1, 20000}}});
    writes.finish();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "unable to write Pamiec.txt\n");

    std::filesystem::create_directories(root / "Files");
    writes.addRecords({{"Warszawa", {2, 2, 3, 20001}}});
    writes.finish();
    EXPECT_EQ(readMapRecords(data, "Polska"),
              (MapRecords{{"Warszawa", {2, 2, 3, 20001}}, {"Krakow", {1, 0, 1, 20000}}}))
        << "the failed records written, the newer record of a point kept";
}

}  // namespace
