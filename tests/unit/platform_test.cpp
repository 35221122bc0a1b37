/*
 * Exercises the platform helpers against real files and processes. The file tests work with
 * relative paths in the fixture's library, first writing a starting state and then reading the
 * disk back after the call. The dialog tests install a small shell script as zenity, let
 * pickFileWithDialog run it, and compare either the returned path or the arguments the script
 * dumped into args.txt. The script has to be installed before the pick, because its output and
 * exit status decide the result.
 */
#include "fake_dialog_library.h"
#include "platform/atomic_file.h"
#include "platform/file_creation.h"
#include "platform/file_dialog.h"
#include "platform/file_reading.h"
#include "platform/working_directory.h"

namespace {

class Platform : public TempLibrary {};

TEST_F(Platform, StworzPlikCreatesOrEmpties)
{
    EXPECT_TRUE(StworzPlik("Files/Maps/new.png"));
    EXPECT_EQ(readFile("Files/Maps/new.png"), "");
    // An existing file must lose its content, not just be accepted as already there.
    writeFile("Files/Maps/full.png", "content");
    EXPECT_TRUE(StworzPlik("Files/Maps/full.png"));
    EXPECT_EQ(readFile("Files/Maps/full.png"), "");
}

TEST_F(Platform, StworzPlikReportsTheErrorNumber)
{
    ::testing::internal::CaptureStderr();
    // The parent folder is missing, so the open fails with error 2 (ENOENT).
    EXPECT_FALSE(StworzPlik("Files/NoSuchFolder/x.txt"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Could not create a new file (error: 2 )\n");
}

TEST_F(Platform, AtomicWriteReplacesWholeFile)
{
    // The old text is longer on purpose: overwriting it in place without cutting it would leave
    // "new content that is longer".
    writeFile("Files/a.txt", "old content that is longer");
    EXPECT_TRUE(writeFileAtomically("Files/a.txt", "new"));
    EXPECT_EQ(readFile("Files/a.txt"), "new");
    EXPECT_FALSE(exists("Files/a.txt.tmp"));
}

TEST_F(Platform, FailedAtomicWriteLeavesOldFile)
{
    writeFile("Files/a.txt", "old");
    // A folder sitting on the temporary name makes that file impossible to write, so the call
    // fails before the old file is touched.
    std::filesystem::create_directory("Files/a.txt.tmp");
    EXPECT_FALSE(writeFileAtomically("Files/a.txt", "new"));
    EXPECT_EQ(readFile("Files/a.txt"), "old");
    EXPECT_FALSE(writeFileAtomically("Files/NoSuchFolder/a.txt", "new"));
}

TEST_F(Platform, OpenForReadingTreatsAFolderAsUnopenable)
{
    writeFile("Files/a.txt", "words");
    // On Linux a plain input stream can open a folder and fails only when read, so openForReading
    // has to rule folders out itself.
    std::filesystem::create_directory("Files/folder.txt");
    std::string word;
    EXPECT_TRUE(openForReading("Files/a.txt") >> word);
    EXPECT_EQ(word, "words");
    EXPECT_FALSE(openForReading("Files/folder.txt").is_open());
    EXPECT_FALSE(openForReading("Files/missing.txt").is_open());
}

TEST_F(Platform, WorkingDirectoryIsRestored)
{
    // The saved path must be absolute, since it is restored from inside another folder.
    const std::string saved = currentWorkingDirectory();
    std::filesystem::current_path("Files/Maps");
    EXPECT_TRUE(restoreWorkingDirectory(saved));
    EXPECT_EQ(currentWorkingDirectory(), saved);
    EXPECT_FALSE(restoreWorkingDirectory(""));
}

struct PngEndingCase {
    const char* path;
    bool accepted;
    // GoogleTest finds this by argument-dependent lookup; without it a failing case would be
    // printed as raw bytes.
    friend void PrintTo(const PngEndingCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }
};

class PngEnding : public ::testing::TestWithParam<PngEndingCase> {};

TEST_P(PngEnding, OnlyLowerCaseDotPng)
{
    EXPECT_EQ(hasPngEnding(GetParam().path), GetParam().accepted) << GetParam().path;
}

// A bare ".png" is refused because no name precedes the ending, and the trailing space in the last
// case means the path no longer ends in ".png".
INSTANTIATE_TEST_SUITE_P(Paths, PngEnding,
                         ::testing::Values(PngEndingCase{"/home/u/Europa.png", true}, PngEndingCase{"a.png", true},
                                           PngEndingCase{".png", false}, PngEndingCase{"MAP.PNG", false},
                                           PngEndingCase{"map.jpg", false}, PngEndingCase{"", false},
                                           PngEndingCase{"map.png ", false}));

class FileDialog : public FakeDialogLibrary {};

TEST_F(FileDialog, ChosenPngPathIsReturned)
{
    // The path contains a space and echo adds a newline: the space must survive and the newline
    // must be gone from the result.
    installFakeZenity("printf '%s\\n' \"$0 $*\" > args.txt\necho '/tmp/my maps/Europa.png'");
    EXPECT_EQ(pickFileWithDialog(), "/tmp/my maps/Europa.png");
    const std::string args = readFile("args.txt");
    EXPECT_NE(args.find("--file-selection"), std::string::npos);
    EXPECT_LT(args.find("All files"), args.find("Image files (.png)"));
}

TEST_F(FileDialog, ArgumentsReachTheDialogUninterpreted)
{
    // Brackets around each argument make the boundaries visible, so an argument with spaces that
    // got split on the way would show as several bracketed pieces.
    installFakeZenity("for a in \"$@\"; do printf '[%s]' \"$a\"; done > args.txt; echo x.png");
    EXPECT_EQ(pickFileWithDialog(), "x.png");
    const std::vector<std::string> zenityCommand = fileDialogCommands().front();
    std::string expected;
    // "$@" leaves out the program name, so it is left out of the expected text too.
    for (const std::string& argument : zenityCommand)
        if (argument != "zenity")
            expected += "[" + argument + "]";
    EXPECT_EQ(readFile("args.txt"), expected);
}

struct DialogOutcomeCase {
    const char* script;
    const char* result;
    friend void PrintTo(const DialogOutcomeCase& c, std::ostream* os) { *os << '"' << c.script << '"'; }
};

// FileDialog is already a test fixture, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class FileDialogOutcome : public FileDialog, public ::testing::WithParamInterface<DialogOutcomeCase> {};

TEST_P(FileDialogOutcome, CancelOrFailureGiveNothingAndAnyChosenPathComesBack)
{
    installFakeZenity(GetParam().script);
    EXPECT_TRUE(fileDialogAvailable());
    EXPECT_EQ(pickFileWithDialog(), GetParam().result);
}

// A path printed before a failing exit is dropped, and so is a dialog killed by a signal, which
// has no exit status. "/tmp/MAP.PNG" comes back although hasPngEnding refuses such names: picking
// does not filter.
INSTANTIATE_TEST_SUITE_P(Dialogs, FileDialogOutcome,
                         ::testing::Values(DialogOutcomeCase{"exit 1", ""},
                                           DialogOutcomeCase{"echo /tmp/a.png; exit 1", ""},
                                           DialogOutcomeCase{"echo /tmp/MAP.PNG", "/tmp/MAP.PNG"},
                                           DialogOutcomeCase{"kill -9 $$", ""}));

TEST_F(FileDialog, NoDialogProgramIsReported)
{
    // No script is installed here, so there must be no dialog program to find.
    EXPECT_FALSE(fileDialogAvailable());
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(pickFileWithDialog(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "No file dialog found: install zenity or kdialog to add maps\n");
}

}  // namespace
