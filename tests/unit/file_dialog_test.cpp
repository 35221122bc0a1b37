#include "fake_dialog_library.h"
#include "platform/file_dialog.h"

namespace {

class FileDialog : public FakeDialogLibrary {};

TEST_F(FileDialog, ChosenPngPathIsReturned)
{
    installFakeZenity("printf '%s\\n' \"$0 $*\" > args.txt\necho '/tmp/my maps/Europa.png'");
    EXPECT_EQ(open_file(), "/tmp/my maps/Europa.png");
    const std::string args = readFile("args.txt");
    EXPECT_NE(args.find("--file-selection"), std::string::npos);
    EXPECT_LT(args.find("All files"), args.find("Image files (.png)"));
}

TEST_F(FileDialog, ArgumentsReachTheDialogUninterpreted)
{
    installFakeZenity("for a in \"$@\"; do printf '[%s]' \"$a\"; done > args.txt; echo x.png");
    EXPECT_EQ(open_file(), "x.png");
    const std::vector<std::string> zenityCommand = fileDialogCommands().front();
    std::string expected;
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

class FileDialogOutcome : public FileDialog, public ::testing::WithParamInterface<DialogOutcomeCase> {};

TEST_P(FileDialogOutcome, CancelFailureOrWrongEndingGiveDash)
{
    installFakeZenity(GetParam().script);
    EXPECT_EQ(open_file(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FileDialogOutcome,
                         ::testing::Values(DialogOutcomeCase{"exit 1", "-"},
                                           DialogOutcomeCase{"echo /tmp/a.png; exit 1", "-"},
                                           DialogOutcomeCase{"echo /tmp/MAP.PNG", "-"},
                                           DialogOutcomeCase{"echo /tmp/photo.jpg", "-"},
                                           DialogOutcomeCase{"kill -9 $$", "-"}));

TEST_F(FileDialog, NoDialogProgramIsReported)
{
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(open_file(), "-");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "No file dialog found: install zenity or kdialog to add maps\n");
}

}  // namespace
