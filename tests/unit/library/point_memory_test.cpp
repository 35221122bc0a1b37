// The memory of the points: the review boxes, which points are due and in what order, the file's lines
// (hostile ones among them), and the records that follow a map when it is deleted or saved anew.

#include "library/calendar.h"
#include "library/map_deletion.h"
#include "library/point_memory.h"
#include "temp_library.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const int today = dayNumber(2026, 12, 16);

TEST(ReviewBoxes, FirstTryMovesUpAMissSendsBackToTheFirstBox)
{
    PointRecord record;
    for (int box = 2; box <= highestBox; ++box) {
        record = afterAnswer(record, true, today);
        EXPECT_EQ(record.box, box);
    }
    record = afterAnswer(record, true, today + 1);
    EXPECT_EQ(record.box, highestBox) << "the last box is the highest";
    EXPECT_EQ(record, (PointRecord{5, 5, highestBox, today + 1}));
    record = afterAnswer(record, false, today + 2);
    EXPECT_EQ(record, (PointRecord{6, 5, lowestBox, today + 2}));
}

TEST(ReviewBoxes, APointIsDueInTheFirstBoxOrWhenItsWaitIsOver)
{
    struct Case {
        PointRecord record;
        int daysLater;
        bool due;
    };
    const Case cases[] = {
        {{0, 0, 1, today}, 100, false},  // never asked
        {{1, 0, 1, today}, 0, true},     {{3, 2, 2, today}, 0, false}, {{3, 2, 2, today}, 1, true},
        {{3, 2, 3, today}, 1, false},    {{3, 2, 3, today}, 2, true},  {{4, 3, 4, today}, 3, false},
        {{4, 3, 4, today}, 4, true},     {{9, 9, 5, today}, 7, false}, {{9, 9, 5, today}, 8, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isDue(c.record, today + c.daysLater), c.due)
            << "box " << c.record.box << ", " << c.daysLater << " days later";
}

TEST(ReviewBoxes, TheFirstDueDayIsTheEarliestOfThePointsAsked)
{
    EXPECT_EQ(firstDueDay({}), std::nullopt);
    EXPECT_EQ(firstDueDay({{"A", {0, 0, 1, today}}}), std::nullopt) << "never asked";
    EXPECT_EQ(firstDueDay({{"A", {3, 2, 3, today}}}), today + 2);
    EXPECT_EQ(firstDueDay({{"A", {9, 9, 5, today - 3}}, {"B", {4, 3, 4, today}}, {"C", {0, 0, 1, today - 9}}}),
              today + 4);
    EXPECT_EQ(firstDueDay({{"A", {3, 2, 2, today}}, {"B", {1, 0, 1, today - 5}}}), today - 5) << "box 1 is due at once";
}

TEST(ReviewBoxes, DuePointsComeWeakestBoxFirstThenInFileOrder)
{
    const std::vector<std::string> names{"A", "B", "C", "D", "E", "F"};
    const MapRecords records{{"A", {2, 1, 2, today - 1}},  // due, box 2
                             {"B", {1, 0, 1, today}},      // due, box 1
                             {"C", {5, 5, 5, today - 1}},  // not due yet
                             {"E", {1, 0, 1, today}},      // due, box 1
                             {"F", {2, 1, 2, today - 3}},  // due, box 2
                             {"Gone", {1, 0, 1, today}}};
    EXPECT_EQ(reviewOrder(names, records, today), (std::vector<int>{1, 4, 0, 5}));
    EXPECT_TRUE(reviewOrder(names, {}, today).empty());
}

TEST(MemoryFile, LinesReadBackAndHostileLinesAreSkipped)
{
    const LibraryRecords records{{"Polska", {{"Warszawa", {3, 2, 3, today}}, {"Krakow", {1, 0, 1, today - 40}}}},
                                 {"Europa", {{"Paryz", {7, 7, 5, dayNumber(1999, 2, 28)}}}}};
    const std::string text = formatMemory(records);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), memoryHeader);
    EXPECT_NE(text.find("Polska\tWarszawa\t3\t2\t3\t2026-12-16\n"), std::string::npos) << text;
    std::istringstream in(text);
    EXPECT_EQ(parseMemory(in), records);

    const char* const hostile[] = {
        "Polska\tWarszawa\t3\t2\t3",
        "Polska\tWarszawa\t3\t2\t3\t2026-12-16\tx",
        "\tWarszawa\t3\t2\t3\t2026-12-16",
        "..\tWarszawa\t3\t2\t3\t2026-12-16",
        "Polska\tNowa Huta\t3\t2\t3\t2026-12-16",
        "Polska\tWarszawa\t0\t0\t1\t2026-12-16",  // never asked: no record
        "Polska\tWarszawa\t2\t3\t3\t2026-12-16",  // more first tries than questions
        "Polska\tWarszawa\t3\t2\t0\t2026-12-16",
        "Polska\tWarszawa\t3\t2\t6\t2026-12-16",
        "Polska\tWarszawa\t-3\t2\t3\t2026-12-16",
        "Polska\tWarszawa\t3\t2\t3\t2026-02-30",
        "Polska\tWarszawa\t99999999999\t2\t3\t2026-12-16",
    };
    for (const char* line : hostile)
        EXPECT_FALSE(parseMemoryLine(line)) << line;
    EXPECT_TRUE(parseMemoryLine("Polska\tWarszawa\t3\t2\t3\t2026-12-16\r"));
}

TEST(MemoryFile, ALaterLineOfTheSamePointCounts)
{
    std::istringstream in("Polska\tA\t1\t0\t1\t2026-12-01\nPolska\tA\t2\t1\t2\t2026-12-02\n");
    EXPECT_EQ(parseMemory(in)["Polska"]["A"], (PointRecord{2, 1, 2, dayNumber(2026, 12, 2)}));
}

class MemoryOnDisk : public TempLibrary {
protected:
    void SetUp() override
    {
        TempLibrary::SetUp();
        writeFile(memoryFilePath, formatMemory(library));
    }

    const LibraryRecords library{{"Polska", {{"Warszawa", {3, 2, 3, today}}, {"Krakow", {1, 0, 1, today}}}},
                                 {"Europa", {{"Paryz", {1, 1, 2, today}}}}};
};

TEST_F(MemoryOnDisk, ReplacingAMapsRecordsKeepsTheOtherMaps)
{
    ASSERT_TRUE(replaceMapRecords(data, "Polska", {{"Gdansk", {1, 1, 2, today}}}));
    LibraryRecords expected = library;
    expected["Polska"] = {{"Gdansk", {1, 1, 2, today}}};
    EXPECT_EQ(readMemoryFile(data), expected);
}

TEST_F(MemoryOnDisk, ADeletedMapTakesItsRecordsAlong)
{
    writeFile("Files/mapnames.txt", "Polska\nEuropa\n");
    writeFile("Files/Names/Polska.txt", "Warszawa 1 1\n");
    ASSERT_TRUE(deleteMap(data, "Polska"));
    EXPECT_EQ(readMemoryFile(data), (LibraryRecords{{"Europa", library.at("Europa")}}));
}

TEST_F(MemoryOnDisk, AMapSavedAnewKeepsTheRecordsOfPointsWhoseNamesSurvive)
{
    // Krakow renamed to Krakow_Stare, Gdansk added: only Warszawa keeps its record.
    ASSERT_TRUE(keepRecordsOfPoints(data, "Polska", {"Warszawa", "Krakow_Stare", "Gdansk"}));
    LibraryRecords expected = library;
    expected["Polska"].erase("Krakow");
    EXPECT_EQ(readMemoryFile(data), expected);

    ASSERT_TRUE(keepRecordsOfPoints(data, "Polska", {}));
    expected.erase("Polska");
    EXPECT_EQ(readMemoryFile(data), expected);
}

TEST_F(MemoryOnDisk, AFailedWriteReportsAndLeavesTheOldFile)
{
    ::testing::internal::CaptureStdout();
    const DataFolder withoutFiles(root / "Missing");
    EXPECT_FALSE(replaceMapRecords(withoutFiles, "Polska", {{"A", {1, 1, 2, today}}}));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "unable to write Pamiec.txt\n");
    EXPECT_FALSE(std::filesystem::exists(root / "Missing"));
    EXPECT_EQ(readMemoryFile(data), library);
}

// Answers are added to the journal; reading takes the file and the journal over it, whole or one map at a
// time; folding writes them into the file and removes the journal. A fold cut short after writing the file
// leaves the journal, whose lines then change nothing; a map's records replaced fold it first.
TEST_F(MemoryOnDisk, AnswersGoToTheJournalAndAreFoldedIntoTheFile)
{
    const std::string file = formatMemory(library) + "Pol\tGdansk\t1\t1\t2\t2026-12-16\n";
    writeFile(memoryFilePath, file);
    const LibraryRecords onDisk = readMemoryFile(data);
    ASSERT_TRUE(journalRecords(data, "Polska", {{"Warszawa", {4, 3, 4, today}}}));
    ASSERT_TRUE(journalRecords(data, "Polska", {{"Gdansk", {1, 1, 2, today}}, {"Warszawa", {5, 4, 5, today}}}));
    EXPECT_EQ(readFile(memoryFilePath), file) << "the file is not rewritten at an answer";
    LibraryRecords expected = onDisk;
    expected["Polska"]["Warszawa"] = {5, 4, 5, today};
    expected["Polska"]["Gdansk"] = {1, 1, 2, today};
    EXPECT_EQ(readMemoryFile(data), expected);
    EXPECT_EQ(readMapRecords(data, "Polska"), expected["Polska"]);
    EXPECT_EQ(readMapRecords(data, "Pol"), expected["Pol"]) << "a map whose name begins another's";

    const std::string journal = readFile(memoryJournalPath);
    ASSERT_TRUE(foldMemoryJournal(data));
    EXPECT_FALSE(exists(memoryJournalPath));
    // The file's lines in place, Warszawa's with its new record; Gdansk of Polska, new, at the end.
    EXPECT_EQ(readFile(memoryFilePath), std::string(memoryHeader) + "Europa\tParyz\t1\t1\t2\t2026-12-16\n"
                                        "Polska\tKrakow\t1\t0\t1\t2026-12-16\n"
                                        "Polska\tWarszawa\t5\t4\t5\t2026-12-16\n"
                                        "Pol\tGdansk\t1\t1\t2\t2026-12-16\n"
                                        "Polska\tGdansk\t1\t1\t2\t2026-12-16\n");
    std::istringstream folded(readFile(memoryFilePath));
    EXPECT_EQ(parseMemory(folded), expected) << "the folded file alone, as a build without the journal reads it";
    writeFile(memoryJournalPath, journal);
    EXPECT_EQ(readMemoryFile(data), expected) << "a journal left by a fold cut short";

    ASSERT_TRUE(keepRecordsOfPoints(data, "Polska", {"Warszawa"}));
    EXPECT_FALSE(exists(memoryJournalPath));
    expected["Polska"].erase("Gdansk");
    expected["Polska"].erase("Krakow");
    EXPECT_EQ(readMemoryFile(data), expected);
    ASSERT_TRUE(foldMemoryJournal(data)) << "nothing to fold";
    EXPECT_EQ(readMemoryFile(data), expected);
}

// The fold takes only the lines of the journal's points in hand; the file's other lines stay as they are,
// unreadable ones and those with a Windows line end among them.
TEST(MemoryFold, TheJournalsPointsTakeTheirRecordsAndEveryOtherLineStays)
{
    const std::string warszawa = "Polska\tWarszawa\t4\t3\t4\t2026-12-16\n";
    const std::string gdansk = "Polska\tGdansk\t1\t1\t2\t2026-12-16\n";
    const std::string header = memoryHeader;
    const struct {
        const char* what;
        std::string file, journal, folded;
    } cases[] = {
        {"no memory file yet", "", warszawa + gdansk, header + gdansk + warszawa},
        {"an empty journal", header + "Polska\tKrakow\t1\t0\t1\t2026-12-16", "",
         header + "Polska\tKrakow\t1\t0\t1\t2026-12-16\n"},
        {"a point's record replaced in its place, a new one at the end",
         header + "Polska\tKrakow\t1\t0\t1\t2026-12-16\nPolska\tWarszawa\t3\t2\t3\t2026-12-15\nPolska\tZamosc\t2\t2\t3\t2026-12-01\n",
         gdansk + warszawa,
         header + "Polska\tKrakow\t1\t0\t1\t2026-12-16\n" + warszawa + "Polska\tZamosc\t2\t2\t3\t2026-12-01\n" + gdansk},
        {"a point with two lines in the file keeps one",
         header + "Polska\tWarszawa\t1\t1\t2\t2026-12-01\nEuropa\tParyz\t1\t1\t2\t2026-12-16\n"
                  "Polska\tWarszawa\t2\t2\t3\t2026-12-02\n",
         warszawa, header + warszawa + "Europa\tParyz\t1\t1\t2\t2026-12-16\n"},
        {"a later journal line of a point counts, a cut one is skipped",
         header, "Polska\tWarszawa\t1\t1\t2\t2026-12-01\n" + warszawa + "Polska\tGda",
         header + warszawa},
        {"the lines of other maps, also of a map whose name begins the journal's, stay as they are",
         "Pol\tWarszawa\t1\t1\t2\t2026-12-01\r\nnot a record\n\nPolskaX\tWarszawa\t9\t9\t9\tx\n", warszawa,
         "Pol\tWarszawa\t1\t1\t2\t2026-12-01\r\nnot a record\n\nPolskaX\tWarszawa\t9\t9\t9\tx\n" + warszawa},
        {"an unreadable line of a journal's point goes with the point's first line",
         "Polska\tWarszawa\tjunk\nPolska\tWarszawa\t3\t2\t3\t2026-12-15\r\n", warszawa, warszawa},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(foldedMemoryText(c.file, c.journal), c.folded) << c.what;
        std::istringstream folded(c.folded), together(c.file + '\n' + c.journal);
        EXPECT_EQ(parseMemory(folded), parseMemory(together)) << c.what << ": reads as the journal over the file";
    }
}

// A memory file that exists but cannot be read is not written over with the journal's records alone.
TEST_F(MemoryOnDisk, AFoldLeavesAMemoryFileItCannotReadAsItIs)
{
    std::filesystem::remove(root / memoryFilePath);
    std::filesystem::create_directory(root / memoryFilePath);
    writeFile(memoryJournalPath, formatMemoryLines(library));
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(foldMemoryJournal(data));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "unable to write Pamiec.txt\n");
    EXPECT_TRUE(std::filesystem::is_directory(root / memoryFilePath));
    EXPECT_EQ(readFile(memoryJournalPath), formatMemoryLines(library));
}

// A journal line cut short anywhere (a crash while it was added) is no record, and the next answer's line
// stands on a line of its own.
TEST_F(MemoryOnDisk, AJournalLineCutShortIsSkippedAndTheNextLineStandsAlone)
{
    const std::string line = formatMemoryLines({{"Polska", {{"Warszawa", {4, 3, 4, today}}}}});
    for (std::size_t length = 1; length + 1 < line.size(); ++length) {
        writeFile(memoryJournalPath, line.substr(0, length));
        EXPECT_EQ(readMemoryFile(data), library) << "cut after " << length << " characters";
        ASSERT_TRUE(journalRecords(data, "Europa", {{"Paryz", {2, 2, 3, today}}}));
        EXPECT_EQ(readMapRecords(data, "Europa"), (MapRecords{{"Paryz", {2, 2, 3, today}}}))
            << "cut after " << length << " characters";
    }
}

}  // namespace
