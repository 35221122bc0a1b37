/*
 * Checks how the editor finds out what to open: it reads an image path from the hand-off file,
 * takes the map name from that path and loads the saved settings. The name has to pass the same
 * check that is tested here on its own, because the library cannot hold every name. Any of these
 * steps can stop the start, and then a message on stdout is the only explanation, so the tests
 * capture stdout and compare it.
 */
#include "library/settings.h"
#include "editor/editor_start.h"
#include "editor/map_name.h"
#include "temp_library.h"

namespace {

struct MapNameCase {
    const char* path;
    const char* name;
    friend void PrintTo(const MapNameCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }
};

class MapNameFromPath : public ::testing::TestWithParam<MapNameCase> {};

TEST_P(MapNameFromPath, IsTheFileNameWithoutItsEnding)
{
    EXPECT_EQ(mapNameFromImagePath(GetParam().path), GetParam().name);
}

// Both kinds of slash separate folders on every platform, and the last one of either kind counts.
// Only then is the ending cut, at the last dot of the file name: the dot in "moje.mapy" or "u.v"
// is left alone, and "mapa.stara.png" loses only ".png". A file called just ".png" gives an empty
// name, which acceptMapName refuses later.
INSTANTIATE_TEST_SUITE_P(
    Paths, MapNameFromPath,
    ::testing::Values(MapNameCase{"C:\\moje.mapy\\Europa.png", "Europa"},
                      MapNameCase{"/home/u/moje.mapy/Europa.png", "Europa"},
                      MapNameCase{"Files/Maps/Polska.png", "Polska"},
                      MapNameCase{"/home/u\\mixed/Swiat.png", "Swiat"},
                      MapNameCase{"C:/a\\b.c\\Afryka.png", "Afryka"},
                      MapNameCase{"/home/u/mapa.stara.png", "mapa.stara"},
                      MapNameCase{"Europa.png", "Europa"},
                      MapNameCase{"Europa", "Europa"},
                      MapNameCase{"/home/u.v/Europa", "Europa"},
                      MapNameCase{"/home/u/mapa polski.png", "mapa polski"},
                      MapNameCase{"/home/u/.png", ""},
                      MapNameCase{"", ""}));

struct AcceptCase {
    const char* name;
    bool accepted;
    friend void PrintTo(const AcceptCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class AcceptMapName : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(AcceptMapName, RefusesNamesTheLibraryCannotHoldWithAMessage)
{
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(acceptMapName(GetParam().name), GetParam().accepted);
    const std::string output = ::testing::internal::GetCapturedStdout();
    // Holds in both directions: a refused name must print something and an accepted one must print
    // nothing.
    EXPECT_EQ(output.empty(), GetParam().accepted) << output;
}

// Dots inside a name are fine, but "." and ".." mean folders. Whitespace is refused because the
// catalogue and the points files are split at whitespace.
INSTANTIATE_TEST_SUITE_P(Names, AcceptMapName,
                         ::testing::Values(AcceptCase{"Europa", true}, AcceptCase{"Nowa_Huta-2", true},
                                           AcceptCase{"mapa.stara", true}, AcceptCase{"mapa polski", false},
                                           AcceptCase{"mapa\tpolski", false}, AcceptCase{"", false},
                                           AcceptCase{".", false}, AcceptCase{"..", false}));

class EditorStartFiles : public TempLibrary {
protected:
    // Returns the start and puts what was printed into output, replacing the text of an earlier
    // call.
    std::optional<EditorStart> readCapturing(std::string& output)
    {
        ::testing::internal::CaptureStdout();
        std::optional<EditorStart> start = readEditorStart(data);
        output = ::testing::internal::GetCapturedStdout();
        return start;
    }
};

TEST_F(EditorStartFiles, ReadsThePathTheNameAndTheSettings)
{
    // The space is in a folder and not in the map name, so it is allowed, and the path has to be
    // read as a whole line instead of up to the first blank.
    writeFile("Files/newdir.txt", "/home/u/moje mapy/Europa.png\n");
    writeFile("Files/Settings.txt", "3 900 1000 2 0 0 400 1000\n");
    std::string output;
    const std::optional<EditorStart> start = readCapturing(output);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->imagePath, "/home/u/moje mapy/Europa.png");
    EXPECT_EQ(start->mapName, "Europa");
    EXPECT_EQ(start->settings.mode, 3) << "the hard quiz";
    EXPECT_EQ(start->settings.mapWindowSize.x, 900);
    EXPECT_EQ(output, "");
}

// The edit icon hands over a library map by its path inside the data folder.
TEST_F(EditorStartFiles, ARelativePathLiesInTheDataFolder)
{
    // Written without a line end, unlike the path in the test above; both forms must be readable.
    writeFile("Files/newdir.txt", "Files/Maps/Polska.png");
    writeFile("Files/Settings.txt", "3 900 1000 2 0 0 400 1000\n");
    std::string output;
    const std::optional<EditorStart> start = readCapturing(output);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->imagePath, (root / "Files/Maps/Polska.png").string());
    EXPECT_EQ(start->mapName, "Polska");
}

TEST_F(EditorStartFiles, EachProblemStopsTheStartWithItsMessage)
{
    struct Case {
        const char* handoff;   // nullptr: no hand-off file
        const char* settings;  // nullptr: no settings file
        const char* message;
    };
    const Case cases[] = {
        {nullptr, "1 0 0 0 0 0 400 1000", "unable to open newdir.txt"},
        {"Files/Maps/Polska.png", nullptr, "unable to open Settings.txt"},
        {"", "1 0 0 0 0 0 400 1000", "The map name \"\" cannot be used"},
        {"/home/u/mapa polski.png", "1 0 0 0 0 0 400 1000", "The map name \"mapa polski\" contains whitespace"},
    };
    for (const Case& c : cases) {
        // Clears what the previous row wrote, so that a nullptr really means no file. remove()
        // only returns false when there is nothing to delete, which is the case for the first
        // row's hand-off file.
        std::filesystem::remove(data.path("Files/newdir.txt"));
        std::filesystem::remove(data.path("Files/Settings.txt"));
        // Tests the pointer and not the text: the row with "" still writes a hand-off file, an
        // empty one, which leads to an empty map name.
        if (c.handoff)
            writeFile("Files/newdir.txt", c.handoff);
        if (c.settings)
            writeFile("Files/Settings.txt", c.settings);
        std::string output;
        EXPECT_FALSE(readCapturing(output)) << c.message;
        // rfind with position 0 can match only at the start, so this asks whether the output
        // begins with the message; what follows it may differ.
        EXPECT_EQ(output.rfind(c.message, 0), 0u) << output;
    }
}

}  // namespace
