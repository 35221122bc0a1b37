/*
 * Checks the library's text formats in memory: the parsers are fed string streams and the
 * formatters and path builders return strings, so no test here needs files on disk. Larger input
 * tables run as parameterized suites, where a case struct holds the input next to the expected
 * result and a PrintTo shows the case in test output. Rejected input is followed in two ways: the
 * map name filter reports on standard output, while the points parser fills counters in MapPoints
 * that describeDroppedPoints turns into text. The tests share no state and can run in any order.
 */
#include "library/catalogue.h"
#include "library/handoff_file.h"
#include "library/library_paths.h"
#include "library/points_file.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Names = std::vector<std::string>;

// Names are separated by any run of blanks, tabs or newlines, so three names on one line count the
// same as three lines, and blank lines add no empty names.
TEST(Catalogue, LineLayoutPlaysNoPart)
{
    std::istringstream oneName("Polska\nEuropa\nSwiat\n");
    // The last name has no newline after it and must still be read.
    std::istringstream scattered("\n\nPolska   Europa\n\n\tSwiat");
    EXPECT_EQ(parseCatalogue(oneName), (Names{"Polska", "Europa", "Swiat"}));
    EXPECT_EQ(parseCatalogue(scattered), (Names{"Polska", "Europa", "Swiat"}));
    // Writing is stricter than reading: one name a line, with a newline after the last one too.
    EXPECT_EQ(formatCatalogue({"a", "b"}), "a\nb\n");
}

TEST(Catalogue, UnsafeNamesAreDroppedWithAMessage)
{
    ::testing::internal::CaptureStdout();
    // "..x" stays because it is neither ".." itself nor does it hold a separator; a filter on
    // leading dots would wrongly drop it. The kept names stay in their order.
    const Names kept = keepSafeMapNames({"Polska", "../../etc/passwd", "..", ".", "a\\b", "Europa", "..x"});
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(kept, (Names{"Polska", "Europa", "..x"}));
    // Just the dropped names are looked for, so the wording of the message may change without
    // breaking this test.
    EXPECT_NE(output.find("../../etc/passwd"), std::string::npos);
    EXPECT_NE(output.find("a\\b"), std::string::npos);
}

struct SafeNameCase {
    // A std::string rather than a C string, because two of the cases carry a NUL inside the name.
    std::string name;
    bool safe;
    // GoogleTest finds this friend by argument-dependent lookup and uses it to print the
    // parameter.
    friend void PrintTo(const SafeNameCase& c, std::ostream* os)
    {
        *os << '"';
        // A NUL is spelled out as \0, otherwise "a" and "a" followed by NUL would look alike in
        // the output.
        for (const char ch : c.name)
            *os << (ch == '\0' ? std::string("\\0") : std::string(1, ch));
        *os << '"';
    }
};

class SafeMapName : public ::testing::TestWithParam<SafeNameCase> {};

TEST_P(SafeMapName, RefusesNamesThatLeaveTheLibrary)
{
    EXPECT_EQ(isSafeMapName(GetParam().name), GetParam().safe) << GetParam().name;
}

// The NUL cases pass their length explicitly: without the 4, the constructor would stop at the NUL
// and test ".." a second time, and without the 2 the last case would become "a", which is a safe
// name.
INSTANTIATE_TEST_SUITE_P(Names, SafeMapName,
                         ::testing::Values(SafeNameCase{"Polska", true}, SafeNameCase{"Nowy_Jork-2", true},
                                           SafeNameCase{"..hidden", true}, SafeNameCase{"", false},
                                           SafeNameCase{".", false}, SafeNameCase{"..", false},
                                           SafeNameCase{"a/b", false}, SafeNameCase{"/etc", false},
                                           SafeNameCase{"C:\\x", false},
                                           // The system sees a path only up to its first NUL.
                                           SafeNameCase{std::string("..\0x", 4), false},
                                           SafeNameCase{std::string("a\0", 2), false}));

TEST(LibraryPaths, BuiltFromTheMapName)
{
    EXPECT_EQ(pointsFilePath("Polska"), "Files/Names/Polska.txt");
    EXPECT_EQ(mapImagePath("Polska"), "Files/Maps/Polska.png");
}

// A relative path is put under the data folder, while an absolute one, such as an image picked
// elsewhere on the disk, must not get the folder in front of it.
TEST(LibraryPaths, ADataFolderOpensItsFilesAndAbsolutePathsAsTheyAre)
{
    const DataFolder elsewhere("/home/u/.local/share/mapownik");
    EXPECT_EQ(elsewhere.path(pointsFilePath("Polska")), "/home/u/.local/share/mapownik/Files/Names/Polska.txt");
    EXPECT_EQ(elsewhere.path("/tmp/mapy/Europa.png"), "/tmp/mapy/Europa.png");
    // With an empty folder name nothing may be added, not even a slash: "/Files/Settings.txt"
    // would point at the root of the file system instead of the working directory.
    const DataFolder workingDirectory("");
    for (const std::string& path : {std::string("Files/Settings.txt"), std::string("C:\\mapy\\Europa.png"),
                                    std::string("/tmp/mapy/Europa.png")})
        EXPECT_EQ(workingDirectory.path(path), path) << "named as it is";
}

struct PointsCase {
    const char* text;
    Names names;
    std::vector<int> xs, ys;
    // Counts whole triplets dropped for an unreadable coordinate, whereas leftover counts the
    // single tokens of a last triplet that is cut short.
    int skipped;
    int leftover;
    friend void PrintTo(const PointsCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ParsePoints : public ::testing::TestWithParam<PointsCase> {};

TEST_P(ParsePoints, KeepsWholeTriplets)
{
    std::istringstream in(GetParam().text);
    const MapPoints points = parsePoints(in);
    EXPECT_EQ(points.names, GetParam().names);
    EXPECT_EQ(points.xs, GetParam().xs);
    EXPECT_EQ(points.ys, GetParam().ys);
    EXPECT_EQ(points.skippedPoints, GetParam().skipped);
    EXPECT_EQ(points.leftoverTokens, GetParam().leftover);
}

// In "A 12abc 20" the leading digits are enough, so x is 12. In "A x 2 B 3 4" the whole first
// triplet is consumed before it is dropped, so reading resumes at B and not in the middle of A.
// 99999999999 does not fit in a 32-bit int and is dropped like a word. "A 1 2 B 3" ends with two
// tokens of an unfinished point, hence leftover 2 and skipped 0.
INSTANTIATE_TEST_SUITE_P(
    Files, ParsePoints,
    ::testing::Values(
        PointsCase{"Krakow 412 633\n", {"Krakow"}, {412}, {633}, 0, 0},
        PointsCase{"A 10 20 B 30 40", {"A", "B"}, {10, 30}, {20, 40}, 0, 0},
        PointsCase{"A 12abc 20\nB 1 2\n", {"A", "B"}, {12, 1}, {20, 2}, 0, 0},
        PointsCase{"Zero 0 0\nNeg -5 -7\n", {"Zero", "Neg"}, {0, -5}, {0, -7}, 0, 0},
        PointsCase{"", {}, {}, {}, 0, 0},
        PointsCase{"A 1 2 B 3", {"A"}, {1}, {2}, 0, 2},
        PointsCase{"A 1 2 B", {"A"}, {1}, {2}, 0, 1},
        PointsCase{"A x 2 B 3 4", {"B"}, {3}, {4}, 1, 0},
        PointsCase{"A 1 y B 3 4", {"B"}, {3}, {4}, 1, 0},
        PointsCase{"Big 99999999999 1 C 5 6", {"C"}, {5}, {6}, 1, 0}));

// Each name carries its index, so the last name kept shows where reading stopped; point 801 comes
// out as "P801 1 7".
std::string manyPoints(std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += "P" + std::to_string(i) + " " + std::to_string(i % 800) + " 7\n";
    return text;
}

TEST(ParsePointsLimit, StopsReadingAfterTheLimit)
{
    // The empty tail is a file of exactly the allowed size, which must not count as over the
    // limit. A single token "Z" after it is already enough to set overLimit.
    for (const std::string tail : {"", "Z", "Q 1 2\nR 3 4\n"}) {
        SCOPED_TRACE(tail);
        std::istringstream in(manyPoints(maxPointsPerMap) + tail);
        const MapPoints points = parsePoints(in);
        EXPECT_EQ(points.names.size(), maxPointsPerMap);
        EXPECT_EQ(points.xs.size(), maxPointsPerMap);
        EXPECT_EQ(points.ys.size(), maxPointsPerMap);
        EXPECT_EQ(points.names.back(), "P" + std::to_string(maxPointsPerMap - 1));
        EXPECT_EQ(points.overLimit, !tail.empty());
        // Whatever follows the limit is reported through overLimit alone, so the lone "Z" is not
        // also counted as an incomplete point.
        EXPECT_EQ(points.leftoverTokens, 0);
    }
}

// Each kind of loss gets its own line starting with the given file name, and a file read without
// loss gives an empty string, so a caller can print the result unconditionally.
TEST(ParsePointsReport, DescribesWhatWasDropped)
{
    MapPoints clean;
    EXPECT_EQ(describeDroppedPoints(clean, "X.txt"), "");
    MapPoints dirty;
    dirty.skippedPoints = 2;
    dirty.leftoverTokens = 1;
    EXPECT_EQ(describeDroppedPoints(dirty, "X.txt"),
              "X.txt: skipped 2 point(s) whose coordinates are not numbers\n"
              "X.txt: ignored an incomplete last point (1 token(s))\n");
    MapPoints huge;
    huge.overLimit = true;
    EXPECT_EQ(describeDroppedPoints(huge, "X.txt"),
              "X.txt: read only the first " + std::to_string(maxPointsPerMap) + " points, the rest is ignored\n");
}

struct HandoffCase {
    const char* text;
    const char* path;
    friend void PrintTo(const HandoffCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ParseHandoff : public ::testing::TestWithParam<HandoffCase> {};

// The path is rebuilt from its words, so blanks inside it survive as single ones and those around
// it vanish: "  /a  b\t\tc.png \n" becomes "/a b c.png". Input with no words gives an empty path.
TEST_P(ParseHandoff, JoinsWordsWithSingleBlanks)
{
    std::istringstream in(GetParam().text);
    EXPECT_EQ(parseHandoffPath(in), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(Files, ParseHandoff,
                         ::testing::Values(HandoffCase{"C:\\Mapy\\mapa polski.png\n", "C:\\Mapy\\mapa polski.png"},
                                           HandoffCase{"Files/Maps/Polska.png", "Files/Maps/Polska.png"},
                                           HandoffCase{"  /a  b\t\tc.png \n", "/a b c.png"},
                                           HandoffCase{"", ""}, HandoffCase{" \n\n ", ""}));

}  // namespace
