/*
 * Runs the platform's file calls on real files in a temporary folder: creating or emptying, atomic
 * replacing, reading, removing and moving the working directory, plus the check for a .png ending.
 * The path tests repeat most of this with folder names in several scripts, where systemPath turns
 * the program's UTF-8 strings into paths for std::filesystem. The working directory belongs to the
 * whole process, so the tests that move it note where they started and go back.
 */
#include "platform/atomic_file.h"
#include "platform/file_creation.h"
#include "platform/file_dialog.h"
#include "platform/file_reading.h"
#include "platform/system_path.h"
#include "platform/working_directory.h"
#include "temp_library.h"

namespace {

class Platform : public TempLibrary {};

TEST_F(Platform, StworzPlikCreatesOrEmpties)
{
    EXPECT_TRUE(createOrEmptyFile(data.path("Files/Maps/new.png")));
    EXPECT_EQ(readFile("Files/Maps/new.png"), "");
    writeFile("Files/Maps/full.png", "content");
    EXPECT_TRUE(createOrEmptyFile(data.path("Files/Maps/full.png")));
    EXPECT_EQ(readFile("Files/Maps/full.png"), "");
}

// The system's own number for a file in a missing folder: ENOENT, or ERROR_PATH_NOT_FOUND on Windows.
#ifdef _WIN32
constexpr const char* missingFolderError = "3";
#else
constexpr const char* missingFolderError = "2";
#endif

TEST_F(Platform, StworzPlikReportsTheErrorNumber)
{
    ::testing::internal::CaptureStderr();
    // The call does not create missing folders. It returns false and writes the system's error
    // number to standard error, where the exact text is compared.
    EXPECT_FALSE(createOrEmptyFile(data.path("Files/NoSuchFolder/x.txt")));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              std::string("Could not create a new file (error: ") + missingFolderError + " )\n");
}

TEST_F(Platform, AtomicWriteReplacesWholeFile)
{
    // Longer than the new content, so a write that only went over the old bytes would leave a tail
    // behind.
    writeFile("Files/a.txt", "old content that is longer");
    // Byte for byte: line ends stay "\n" on Windows too, so the file reads the same on every system.
    EXPECT_TRUE(writeFileAtomically(data.path("Files/a.txt"), "new\nlines\n"));
    EXPECT_EQ(readFile("Files/a.txt"), "new\nlines\n");
    EXPECT_FALSE(exists("Files/a.txt.tmp"));
}

TEST_F(Platform, FailedAtomicWriteLeavesOldFile)
{
    writeFile("Files/a.txt", "old");
    // A folder now holds the name that the temporary file needs, so the write fails before the old
    // file is touched.
    std::filesystem::create_directory(data.path("Files/a.txt.tmp"));
    EXPECT_FALSE(writeFileAtomically(data.path("Files/a.txt"), "new"));
    EXPECT_EQ(readFile("Files/a.txt"), "old");
    EXPECT_FALSE(writeFileAtomically(data.path("Files/NoSuchFolder/a.txt"), "new"));
}

TEST_F(Platform, OpenForReadingTreatsAFolderAsUnopenable)
{
    writeFile("Files/a.txt", "words");
    // On Linux a plain file stream can open a folder and fails only at the first read, so
    // is_open() alone would not tell the two apart without the check inside openForReading.
    std::filesystem::create_directory(data.path("Files/folder.txt"));
    std::string word;
    // The stream is a temporary that lives to the end of this expression, long enough to read one
    // word and turn the stream's state into a bool.
    EXPECT_TRUE(openForReading(data.path("Files/a.txt")) >> word);
    EXPECT_EQ(word, "words");
    EXPECT_FALSE(openForReading(data.path("Files/folder.txt")).is_open());
    EXPECT_FALSE(openForReading(data.path("Files/missing.txt")).is_open());
}

// Moving the process is what these two are for, so this test moves it, and back.
TEST_F(Platform, WorkingDirectoryIsRestored)
{
    const std::string start = currentWorkingDirectory();
    for (const char* folder : {u8"Files/Maps", u8"Files/Mapy łódź"}) {
        const std::filesystem::path inside = root / std::filesystem::u8path(folder);
        std::filesystem::create_directories(inside);
        ASSERT_TRUE(restoreWorkingDirectory(inside.u8string())) << folder;
        // Taken while inside the folder, then used from the start folder, so what
        // currentWorkingDirectory returns must be accepted again by restoreWorkingDirectory,
        // spaces and Polish letters included.
        const std::string saved = currentWorkingDirectory();
        ASSERT_TRUE(restoreWorkingDirectory(start));
        EXPECT_TRUE(restoreWorkingDirectory(saved)) << folder;
        EXPECT_EQ(std::filesystem::current_path(), inside) << folder;
        ASSERT_TRUE(restoreWorkingDirectory(start));
    }
    EXPECT_FALSE(restoreWorkingDirectory(""));
}

// Folders and files named with letters outside ASCII, as a Polish user's own folders often are, given to
// the platform's calls in UTF-8 as the program holds every path.
class NonAsciiPaths : public TempLibrary, public ::testing::WithParamInterface<const char*> {
protected:
    std::string folder() const { return root.u8string() + "/" + GetParam(); }
    std::string file() const { return folder() + u8"/mapa_ąę.png"; }
};

TEST_P(NonAsciiPaths, FilesAreWrittenReadEmptiedAndRemoved)
{
    // create_directories is needed because one of the names holds a slash and so makes two levels.
    ASSERT_TRUE(std::filesystem::create_directories(systemPath(folder())));
    // Bytes as they are: a line end and a NUL survive the way through.
    const std::string content("Lodz 1 2\r\n\0end", 14);
    // The content has 14 bytes: 8 of text, 2 of line end, the NUL and 3 more. Code that treated it
    // as a C string would stop after 10.
    ASSERT_TRUE(writeFileAtomically(file(), content));
    EXPECT_FALSE(std::filesystem::exists(systemPath(temporarySiblingPath(file()))));
    EXPECT_EQ(readWholeFile(file()), content);
    std::string word;
    EXPECT_TRUE(openForReading(file()) >> word);
    EXPECT_EQ(word, "Lodz");

    ASSERT_TRUE(createOrEmptyFile(file()));
    // An empty file reads as an empty string, while a removed one, below, gives nullopt, so
    // callers can tell the two apart.
    EXPECT_EQ(readWholeFile(file()), std::string());
    EXPECT_TRUE(removeFile(file()));
    EXPECT_EQ(readWholeFile(file()), std::nullopt);
    EXPECT_FALSE(openForReading(file()).is_open());
    // A second removal finds nothing to remove and reports false.
    EXPECT_FALSE(removeFile(file()));
}

TEST_P(NonAsciiPaths, TheWorkingDirectoryGoesThereAndBack)
{
    const std::string start = currentWorkingDirectory();
    ASSERT_TRUE(std::filesystem::create_directories(systemPath(folder())));
    ASSERT_TRUE(writeFileAtomically(file(), "inside"));
    ASSERT_TRUE(restoreWorkingDirectory(folder()));
    EXPECT_EQ(std::filesystem::current_path(), systemPath(folder()));
    // A bare file name is looked up in the working directory, so reading it proves that the move
    // took effect for the platform's own calls too.
    EXPECT_EQ(readWholeFile(u8"mapa_ąę.png"), "inside");
    const std::string saved = currentWorkingDirectory();
    ASSERT_TRUE(restoreWorkingDirectory(start));
    EXPECT_EQ(readWholeFile(saved + u8"/mapa_ąę.png"), "inside");
}

// The map symbol lies outside the 16-bit range and takes two UTF-16 units, a case that the other
// names do not cover.
INSTANTIATE_TEST_SUITE_P(Names, NonAsciiPaths,
                         ::testing::Values(u8"Łódź mapy", u8"Zażółć gęślą jaźń/ŻÓŁW", u8"Москва", u8"Ελλάδα",
                                           u8"東京の地図", u8"mapy 🗺", u8"Ärger ß"));

struct PngEndingCase {
    const char* path;
    bool accepted;
    friend void PrintTo(const PngEndingCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }
};

class PngEnding : public ::testing::TestWithParam<PngEndingCase> {};

TEST_P(PngEnding, OnlyLowerCaseDotPng)
{
    EXPECT_EQ(hasPngEnding(GetParam().path), GetParam().accepted) << GetParam().path;
}

// The ending must be lower case, stand at the very end and have something before it: ".png" alone
// and "map.png " with its trailing space are both refused. The dialog does not apply this rule
// itself, as its own tests let MAP.PNG through.
INSTANTIATE_TEST_SUITE_P(Paths, PngEnding,
                         ::testing::Values(PngEndingCase{"/home/u/Europa.png", true}, PngEndingCase{"a.png", true},
                                           PngEndingCase{".png", false}, PngEndingCase{"MAP.PNG", false},
                                           PngEndingCase{"map.jpg", false}, PngEndingCase{"", false},
                                           PngEndingCase{"map.png ", false}));

}  // namespace
