/*
 * Checks saving an edited map, which goes through fixed steps: the settings, the catalogue, the
 * copy of the image, then the points file. A failing step ends the save, and what the earlier
 * steps wrote stays. The fixture prepares a small library with old settings, a catalogue of two
 * maps and a source image outside the library, and the tests compare the files afterwards. The
 * failure cases break one step each and check which files were reached.
 */
#include "editor/map_saving.h"
#include "library/point_memory.h"
#include "temp_library.h"

#include <functional>
#include <optional>

namespace {

namespace fs = std::filesystem;

const char imageLiteral[] = "\x89PNG\r\n\x1a\n\0\xff\r\n binary";
// The length is passed explicitly because the literal contains a zero byte, at which a plain C
// string would end; the - 1 drops the closing terminator. The line-end bytes would show a copy
// made in text mode on a platform that translates them.
const std::string imageBytes(imageLiteral, sizeof imageLiteral - 1);
const char* const oldSettings = "1\n0\n0\n0\n0\n0\n400\n1000\n";
// The values SetUp passes to setSavedVariables, one per line. They differ from oldSettings in the
// first six lines, so a file that was not written is easy to tell.
const char* const newSettings = "2\n640\n480\n1\n1\n1\n400\n1000\n";

class MapSaving : public TempLibrary {
protected:
    void SetUp() override
    {
        TempLibrary::SetUp();
        setSavedVariables(2, 640, 480, 1, true, 1, 400, 1000);
        state.editorPoints = {pointAt(120, 45, "Krakow"), pointAt(7, 8, "Nowa_Huta")};
        writeFile("Files/Settings.txt", oldSettings);
        // Two names on one line and an empty line after them. A rewrite puts one name on each
        // line, so the layout alone shows whether the catalogue was rewritten.
        writeFile("Files/mapnames.txt", "Polska Swiat\n\n");
        fs::create_directory(root / "source");
        writeFile("source/Europa.png", imageBytes);
    }

    static EditorPoint pointAt(int x, int y, const std::string& name)
    {
        // The status is left at its default; the saved file depends on the name and the position.
        return {{x, y}, {static_cast<float>(x), static_cast<float>(y)}, name};
    }

    // `imagePath` as the hand-off file may hold it: a relative path lies in the data folder.
    bool save(const std::string& imagePath, const std::string& mapName)
    {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        // data.path() turns a relative path into one in the data folder, so the save gets the path
        // in the form it has after the hand-off was read.
        const bool result = saveEditedMap(data.path(imagePath), mapName, state);
        output = ::testing::internal::GetCapturedStdout();
        errors = ::testing::internal::GetCapturedStderr();
        return result;
    }

    std::vector<std::string> leftoverTemporaryFiles() const
    {
        // Files are written under a name ending in .tmp first, so one left behind would mean a
        // write that was not finished or not cleaned up.
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / "Files"))
            if (entry.path().extension() == ".tmp")
                found.push_back(entry.path().string());
        return found;
    }

    std::string output;
    std::string errors;
};

TEST_F(MapSaving, TheMapKeepsTheRecordsOfThePointsStillOnItAndOtherMapsKeepTheirs)
{
    const PointRecord record{3, 2, 3, 20000};
    // The edited map has Krakow and Nowa_Huta. For Europa, Krakow therefore keeps its record,
    // Warszawa loses it, and Nowa_Huta, which was never asked, gets none. Swiat also has a Krakow,
    // which must not be mixed up with the one on Europa.
    writeFile(memoryFilePath, formatMemory({{"Europa", {{"Krakow", record}, {"Warszawa", record}}},
                                            {"Swiat", {{"Krakow", record}}}}));
    ASSERT_TRUE(save("source/Europa.png", "Europa"));
    EXPECT_EQ(readMemoryFile(data), (LibraryRecords{{"Europa", {{"Krakow", record}}}, {"Swiat", {{"Krakow", record}}}}))
        << "Warszawa is no longer on the map";
}

TEST_F(MapSaving, NewMapFromAnotherFolderIsCopiedListedAndGetsItsPoints)
{
    EXPECT_TRUE(save("source/Europa.png", "Europa"));
    EXPECT_EQ(readFile("Files/Settings.txt"), newSettings);
    EXPECT_EQ(readFile("Files/mapnames.txt"), "Polska\nSwiat\nEuropa\n");
    EXPECT_EQ(readFile("Files/Maps/Europa.png"), imageBytes);
    EXPECT_EQ(readFile("Files/Names/Europa.txt"), "Krakow 120 45\nNowa_Huta 7 8\n");
    EXPECT_EQ(output, "");
    EXPECT_EQ(errors, "");
    EXPECT_TRUE(leftoverTemporaryFiles().empty());
}

TEST_F(MapSaving, LibraryMapIsNotCopiedAndKeepsItsCataloguePlace)
{
    // Polska is listed twice on purpose: a map already in the catalogue is neither added again nor
    // moved, and the existing double entry stays as it is.
    writeFile("Files/mapnames.txt", "Polska\nSwiat\nPolska\n");
    EXPECT_TRUE(save("Files/Maps/Polska.png", "Polska"));
    // SetUp writes no image for Polska, so the save can succeed only because it does not try to
    // copy an image that is already in its place.
    EXPECT_FALSE(exists("Files/Maps/Polska.png"));
    EXPECT_EQ(readFile("Files/mapnames.txt"), "Polska\nSwiat\nPolska\n");
    EXPECT_EQ(readFile("Files/Names/Polska.txt"), "Krakow 120 45\nNowa_Huta 7 8\n");
    EXPECT_EQ(readFile("Files/Settings.txt"), newSettings);
}

TEST_F(MapSaving, SavingAgainListsTheMapOnceAndReplacesItsFiles)
{
    ASSERT_TRUE(save("source/Europa.png", "Europa"));
    // 15 bytes replace 19, so remains of the longer image would show up if the old file were only
    // written over.
    const std::string otherImage = "another picture";
    writeFile("source/Europa.png", otherImage);
    // No points is a valid map: the points file is emptied and does not keep the old lines.
    state.editorPoints = {};
    ASSERT_TRUE(save("source/Europa.png", "Europa"));
    EXPECT_EQ(readFile("Files/mapnames.txt"), "Polska\nSwiat\nEuropa\n");
    EXPECT_EQ(readFile("Files/Maps/Europa.png"), otherImage);
    EXPECT_EQ(readFile("Files/Names/Europa.txt"), "");
}

TEST_F(MapSaving, PointsWithoutANameAreLeftOutWithAMessage)
{
    state.editorPoints = {pointAt(1, 2, "A"), pointAt(3, 4, ""), pointAt(5, 6, "B")};
    EXPECT_TRUE(save("Files/Maps/Polska.png", "Polska"));
    EXPECT_EQ(readFile("Files/Names/Polska.txt"), "A 1 2\nB 5 6\n");
    // The message gives the position, since a point without a name cannot be identified in any
    // other way.
    EXPECT_EQ(output, "Skipping the point at 3 4: it has no name\n");
}

TEST_F(MapSaving, TheLibrarysOwnImagePickedUnderAnotherPathIsKept)
{
    writeFile("Files/Maps/Polska.png", imageBytes);
    // Both spellings lead to the library's own file, but neither equals its usual path as text.
    // Taken for a foreign image, the file would be copied onto itself and could end up empty.
    for (const std::string& path : {std::string("./Files/Maps/Polska.png"), std::string("Files/../Files/Maps/Polska.png")}) {
        EXPECT_TRUE(save(path, "Polska")) << path;
        EXPECT_EQ(readFile("Files/Maps/Polska.png"), imageBytes) << path;
        EXPECT_EQ(readFile("Files/Names/Polska.txt"), "Krakow 120 45\nNowa_Huta 7 8\n");
    }
    EXPECT_TRUE(leftoverTemporaryFiles().empty());
}

TEST_F(MapSaving, NamesThatCouldLeaveTheLibraryAreRefused)
{
    EXPECT_FALSE(save("source/Europa.png", ".."));
    EXPECT_FALSE(save("source/Europa.png", "mapa polski"));
    // The name is checked before the first step, so even the settings, which are written first,
    // are unchanged.
    EXPECT_EQ(readFile("Files/Settings.txt"), oldSettings);
    EXPECT_EQ(readFile("Files/mapnames.txt"), "Polska Swiat\n\n");
}

struct FailureCase {
    const char* what;
    // Breaks one step in the data folder just before the save; an empty function means the image
    // path alone causes the failure.
    std::function<void(const DataFolder&)> damage;
    const char* imagePath;
    bool result;
    const char* output;
    const char* errors;
    bool settingsWritten;
    const char* catalogue;     // nullptr: no catalogue file
    std::optional<std::string> mapImage;  // content of Files/Maps/Europa.png; nullopt: none
    bool pointsWritten;
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }
};

const char* const listed = "Polska\nSwiat\nEuropa\n";
// Exactly what SetUp wrote, so it stands for a catalogue that was not rewritten. The text in
// listed is the rewritten form, with Europa added at the end.
const char* const unlisted = "Polska Swiat\n\n";
const char* const oldImage = "the old map image";

class MapSavingFailure : public MapSaving, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(MapSavingFailure, StopsAtTheFailingStepAndLeavesWhatCameBefore)
{
    const FailureCase& c = GetParam();
    if (exists("Files/Maps"))
        writeFile("Files/Maps/Europa.png", oldImage);
    // Runs after the old image is written, because one case deletes the whole Files/Maps folder
    // and the image has to go with it.
    c.damage(data);
    const sf::Vector2i quizImage{1000, 900};
    // The two sizes differ, so the check after the save can tell whether sizeMeasuredOn was moved
    // to the editor's image or left alone.
    state.map.sizeMeasuredOn = quizImage;
    state.map.imageSize = {800, 600};
    EXPECT_EQ(save(c.imagePath, "Europa"), c.result);
    // The next run carries the saved size from the image it was measured on: the editor's only once the
    // settings file holds the editor window's size.
    EXPECT_EQ(state.map.sizeMeasuredOn, c.settingsWritten ? state.map.imageSize : quizImage);
    EXPECT_EQ(output, c.output);
    EXPECT_EQ(errors, c.errors);
    EXPECT_EQ(readFile("Files/Settings.txt"), c.settingsWritten ? newSettings : oldSettings);
    // nullptr has to be told apart first: the catalogue is expected to be absent then, and a null
    // pointer cannot be compared as text.
    if (c.catalogue)
        EXPECT_EQ(readFile("Files/mapnames.txt"), c.catalogue);
    else
        EXPECT_FALSE(exists("Files/mapnames.txt"));
    if (c.mapImage)
        EXPECT_EQ(readFile("Files/Maps/Europa.png"), *c.mapImage);
    else
        EXPECT_FALSE(exists("Files/Maps/Europa.png"));
    // Asks for a regular file and not just for existence, because one case puts a directory at
    // this very path.
    EXPECT_EQ(fs::is_regular_file(data.path("Files/Names/Europa.txt")), c.pointsWritten);
}

// The rows follow the order of the steps. From one to the next the expected files move from old to
// new: first the settings, then the catalogue, then the map image. The points file comes last and
// is not written in any row. A directory in the place of a file or of its .tmp file makes opening
// it fail, and a removed folder makes creating a file in it fail. In the last row the image is
// already the library's own, so the old image stays.
INSTANTIATE_TEST_SUITE_P(
    Steps, MapSavingFailure,
    ::testing::Values(
        FailureCase{"settings cannot be written",
                    [](const DataFolder& data) { fs::create_directory(data.path("Files/Settings.txt.tmp")); },
                    "source/Europa.png", false, "Unable to open Settings.txt\n", "", false, unlisted, oldImage, false},
        FailureCase{"catalogue missing", [](const DataFolder& data) { fs::remove(data.path("Files/mapnames.txt")); },
                    "source/Europa.png", false, "Unable to open mapnames.txt", "", true, nullptr, oldImage, false},
        FailureCase{"catalogue cannot be rewritten",
                    [](const DataFolder& data) { fs::create_directory(data.path("Files/mapnames.txt.tmp")); },
                    "source/Europa.png", false, "Unable to open mapnames.txt", "", true, unlisted, oldImage, false},
        FailureCase{"map image cannot be created",
                    [](const DataFolder& data) { fs::remove_all(data.path("Files/Maps")); }, "source/Europa.png", false,
                    "", "Could not create a new file (error: 2 )\n", true, listed, std::nullopt, false},
        FailureCase{"source image missing", [](const DataFolder&) {}, "source/Missing/Europa.png", false, "", "", true,
                    listed, oldImage, false},
        FailureCase{"points file cannot be created",
                    [](const DataFolder& data) { fs::remove_all(data.path("Files/Names")); }, "source/Europa.png", false,
                    "", "Could not create a new file (error: 2 )\n", true, listed, imageBytes, false},
        FailureCase{"points file cannot be written",
                    [](const DataFolder& data) { fs::create_directory(data.path("Files/Names/Europa.txt")); },
                    "source/Europa.png", false, "", "", true, listed, imageBytes, false},
        FailureCase{"library map, points folder missing",
                    [](const DataFolder& data) { fs::remove_all(data.path("Files/Names")); }, "Files/Maps/Europa.png",
                    false, "", "", true, listed, oldImage, false}));

}  // namespace
