/*
 * Writes small libraries through the TempLibrary fixture and checks what a run gets from them,
 * both the values and the exact console text. The reader tests go through readLibraryForRun, which
 * needs the catalogue, the settings and the points file of the current map to agree. A missing
 * file ends the run with no value, while a bad index, an unsafe name or a damaged point is
 * survived. The image tests follow two steps: decodeMapImage reads the PNG, then
 * mapImageOrPlaceholder either passes it on or prints a message and gives a substitute.
 */
#include "library/library_reader.h"
#include "library/map_image.h"
#include "library/points_file.h"
#include "temp_library.h"

namespace {

class LibraryReader : public TempLibrary {
protected:
    // Returns the library and hands the console text back through output. The capture is closed
    // before returning because GoogleTest allows one capture of standard output at a time.
    std::optional<LibraryForRun> read(std::string& output)
    {
        ::testing::internal::CaptureStdout();
        std::optional<LibraryForRun> library = readLibraryForRun(data);
        output = ::testing::internal::GetCapturedStdout();
        return library;
    }

    // Each points file holds one point named after its map, so a test can tell from "Europa_point"
    // which file was really read.
    void writeThreeMaps(int savedIndex)
    {
        writeFile("Files/mapnames.txt", "Polska\nEuropa\nSwiat\n");
        // The fourth number is the saved map index; the values may stand on one line because the
        // reader splits them at any whitespace.
        writeFile("Files/Settings.txt", "1 800 600 " + std::to_string(savedIndex) + " 0 0 400 1000\n");
        for (const char* name : {"Polska", "Europa", "Swiat"})
            writeFile(std::string("Files/Names/") + name + ".txt", std::string(name) + "_point 10 20\n");
    }
};

struct MissingFileCase {
    const char* missing;
    const char* message;
    friend void PrintTo(const MissingFileCase& c, std::ostream* os) { *os << c.missing; }
};

class LibraryMissingFile : public LibraryReader, public ::testing::WithParamInterface<MissingFileCase> {};

// Index 0 makes Polska the current map, which is why removing its points file is enough to end the
// run.
TEST_P(LibraryMissingFile, EndsTheRunWithItsMessage)
{
    writeThreeMaps(0);
    std::filesystem::remove(data.path(GetParam().missing));
    std::string output;
    EXPECT_FALSE(read(output));
    EXPECT_EQ(output, GetParam().message);
}

// On Linux a folder can be opened for reading and just the read itself fails, so a check of the
// open alone would take it for an empty file.
TEST_P(LibraryMissingFile, AFolderInItsPlaceEndsTheRunTheSameWay)
{
    writeThreeMaps(0);
    // The file has to go first, since create_directory fails where a regular file has the same
    // name.
    std::filesystem::remove(data.path(GetParam().missing));
    std::filesystem::create_directory(data.path(GetParam().missing));
    std::string output;
    EXPECT_FALSE(read(output));
    EXPECT_EQ(output, GetParam().message);
}

// The messages name the file without its folder and end without a newline, and the comparison is
// exact.
INSTANTIATE_TEST_SUITE_P(
    Files, LibraryMissingFile,
    ::testing::Values(MissingFileCase{"Files/mapnames.txt", "unable to open txt file mapnames.txt"},
                      MissingFileCase{"Files/Settings.txt", "unable to open txt file Settings.txt"},
                      MissingFileCase{"Files/Names/Polska.txt", "unable to open txt file Polska.txt"}));

struct IndexCase {
    int saved;
    int expected;
    friend void PrintTo(const IndexCase& c, std::ostream* os) { *os << "saved " << c.saved; }
};

class LibraryMapIndex : public LibraryReader, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(LibraryMapIndex, InvalidIndexFallsBackToFirstMap)
{
    writeThreeMaps(GetParam().saved);
    std::string output;
    const std::optional<LibraryForRun> library = read(output);
    // An assertion that stops the test, because the lines below dereference the optional.
    ASSERT_TRUE(library);
    EXPECT_EQ(library->currentMapIndex, GetParam().expected);
    EXPECT_EQ(library->currentMap, library->mapNames[GetParam().expected]);
    // The name, the index and the points must all belong to the same map: after a fallback from
    // index 5 they are "Polska", 0 and "Polska_point".
    EXPECT_EQ(library->points.names, std::vector<std::string>{library->currentMap + "_point"});
    EXPECT_EQ(output, "");
}

// With three maps the valid indexes are 0 to 2, so 3 is the first one past the end and -1 the
// first one below. The fallback prints nothing.
INSTANTIATE_TEST_SUITE_P(Settings, LibraryMapIndex,
                         ::testing::Values(IndexCase{0, 0}, IndexCase{2, 2}, IndexCase{3, 0}, IndexCase{5, 0},
                                           IndexCase{-1, 0}));

// No points file is written here, so a run without a map must not depend on one. The saved index 4
// is reset to 0 although there is no map 0 either.
TEST_F(LibraryReader, EmptyCatalogueGivesARunWithoutAMap)
{
    writeFile("Files/mapnames.txt", "\n\n");
    writeFile("Files/Settings.txt", "1 800 600 4 0 0 400 1000\n");
    std::string output;
    const std::optional<LibraryForRun> library = read(output);
    ASSERT_TRUE(library);
    EXPECT_TRUE(library->mapNames.empty());
    EXPECT_EQ(library->currentMap, "");
    EXPECT_TRUE(library->points.names.empty());
    EXPECT_EQ(library->currentMapIndex, 0);
    EXPECT_EQ(output, "mapnames.txt lists no maps\n");
}

// The saved index counts the names left after filtering: Polska is on the second line of the file
// but index 0 selects it.
TEST_F(LibraryReader, UnsafeCatalogueNamesAreNeverOpened)
{
    writeFile("Files/mapnames.txt", "../../etc/passwd\nPolska\n");
    writeFile("Files/Settings.txt", "1 800 600 0 0 0 400 1000\n");
    writeFile("Files/Names/Polska.txt", "A 1 2\n");
    std::string output;
    const std::optional<LibraryForRun> library = read(output);
    ASSERT_TRUE(library);
    EXPECT_EQ(library->mapNames, std::vector<std::string>{"Polska"});
    EXPECT_EQ(library->currentMap, "Polska");
    EXPECT_NE(output.find("../../etc/passwd"), std::string::npos);
}

TEST_F(LibraryReader, DroppedPointsAreReported)
{
    writeThreeMaps(0);
    // "B x 3" is a whole triplet with a bad coordinate, giving one skipped point, and "C 4" lacks
    // its last token, giving two leftover tokens. Neither ends the run.
    writeFile("Files/Names/Polska.txt", "A 1 2 B x 3 C 4");
    std::string output;
    const std::optional<LibraryForRun> library = read(output);
    ASSERT_TRUE(library);
    EXPECT_EQ(library->points.names, std::vector<std::string>{"A"});
    EXPECT_EQ(output,
              "Polska.txt: skipped 1 point(s) whose coordinates are not numbers\n"
              "Polska.txt: ignored an incomplete last point (2 token(s))\n");
}

// A folder in place of the file and a file that does not exist both give no value, which differs
// from an empty set of points.
TEST_F(LibraryReader, PointsFileIsReadOnlyFromAFile)
{
    writeFile("Files/Names/Polska.txt", "Krakow 412 633\n");
    std::filesystem::create_directory(data.path("Files/Names/Europa.txt"));
    const std::optional<MapPoints> points = readPointsFile(data, "Polska");
    ASSERT_TRUE(points);
    EXPECT_EQ(points->names, std::vector<std::string>{"Krakow"});
    EXPECT_FALSE(readPointsFile(data, "Europa"));
    EXPECT_FALSE(readPointsFile(data, "Swiat"));
}

class MapImage : public TempLibrary {};

// The last argument is the longest side allowed. It equals the image's width of 30, so the limit
// itself is still accepted.
TEST_F(MapImage, LoadsTheMapsPng)
{
    sf::Image image;
    image.create(30, 20, sf::Color::Blue);
    ASSERT_TRUE(image.saveToFile(data.path("Files/Maps/Small.png")));
    const sf::Image loaded = mapImageOrPlaceholder(decodeMapImage(data, "Small"), "Small", 30);
    EXPECT_EQ(loaded.getSize(), sf::Vector2u(30, 20));
}

// A damaged file and a missing one get the same message. The limit of 16384 is generous so that
// size cannot be the cause, and the substitute must have a nonzero area to be usable.
TEST_F(MapImage, UnloadableImageGivesPlaceholderAndMessage)
{
    writeFile("Files/Maps/Broken.png", "this is not a png");
    for (const char* name : {"Broken", "Missing"}) {
        ::testing::internal::CaptureStdout();
        const sf::Image loaded = mapImageOrPlaceholder(decodeMapImage(data, name), name, 16384);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), std::string("unable to load map image ") + name + ".png\n");
        EXPECT_GT(loaded.getSize().x, 0u);
        EXPECT_GT(loaded.getSize().y, 0u);
    }
}

// The limit of 29 is one less than the longer side. Wide exceeds it just in width and Tall just in
// height, so checking a single side would let one of them through.
TEST_F(MapImage, ImageLargerThanTheLargestTextureIsRefusedWithItsSize)
{
    sf::Image image;
    image.create(30, 20, sf::Color::Blue);
    ASSERT_TRUE(image.saveToFile(data.path("Files/Maps/Wide.png")));
    image.create(20, 30, sf::Color::Blue);
    ASSERT_TRUE(image.saveToFile(data.path("Files/Maps/Tall.png")));
    const struct {
        const char* name;
        const char* size;
    } cases[] = {{"Wide", "30 x 20"}, {"Tall", "20 x 30"}};
    for (const auto& c : cases) {
        ::testing::internal::CaptureStdout();
        const sf::Image loaded = mapImageOrPlaceholder(decodeMapImage(data, c.name), c.name, 29);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(),
                  std::string("unable to load map image ") + c.name + ".png: " + c.size +
                      " pixels, but this graphics driver takes at most 29 a side\n");
        // The size of 800 x 600 proves that the placeholder came back and not the refused image.
        EXPECT_EQ(loaded.getSize(), sf::Vector2u(800, 600)) << c.name;
    }
}

}  // namespace
