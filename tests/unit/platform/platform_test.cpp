#include "platform/atomic_file.h"
#include "platform/file_creation.h"
#include "platform/file_dialog.h"
#include "platform/file_reading.h"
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
    EXPECT_FALSE(createOrEmptyFile(data.path("Files/NoSuchFolder/x.txt")));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              std::string("Could not create a new file (error: ") + missingFolderError + " )\n");
}

TEST_F(Platform, AtomicWriteReplacesWholeFile)
{
    writeFile("Files/a.txt", "old content that is longer");
    // Byte for byte: line ends stay "\n" on Windows too, so the file reads the same on every system.
    EXPECT_TRUE(writeFileAtomically(data.path("Files/a.txt"), "new\nlines\n"));
    EXPECT_EQ(readFile("Files/a.txt"), "new\nlines\n");
    EXPECT_FALSE(exists("Files/a.txt.tmp"));
}

TEST_F(Platform, FailedAtomicWriteLeavesOldFile)
{
    writeFile("Files/a.txt", "old");
    std::filesystem::create_directory(data.path("Files/a.txt.tmp"));
    EXPECT_FALSE(writeFileAtomically(data.path("Files/a.txt"), "new"));
    EXPECT_EQ(readFile("Files/a.txt"), "old");
    EXPECT_FALSE(writeFileAtomically(data.path("Files/NoSuchFolder/a.txt"), "new"));
}

TEST_F(Platform, OpenForReadingTreatsAFolderAsUnopenable)
{
    writeFile("Files/a.txt", "words");
    std::filesystem::create_directory(data.path("Files/folder.txt"));
    std::string word;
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
        const std::string saved = currentWorkingDirectory();
        ASSERT_TRUE(restoreWorkingDirectory(start));
        EXPECT_TRUE(restoreWorkingDirectory(saved)) << folder;
        EXPECT_EQ(std::filesystem::current_path(), inside) << folder;
        ASSERT_TRUE(restoreWorkingDirectory(start));
    }
    EXPECT_FALSE(restoreWorkingDirectory(""));
}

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

INSTANTIATE_TEST_SUITE_P(Paths, PngEnding,
                         ::testing::Values(PngEndingCase{"/home/u/Europa.png", true}, PngEndingCase{"a.png", true},
                                           PngEndingCase{".png", false}, PngEndingCase{"MAP.PNG", false},
                                           PngEndingCase{"map.jpg", false}, PngEndingCase{"", false},
                                           PngEndingCase{"map.png ", false}));

}  // namespace
