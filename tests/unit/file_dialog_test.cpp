#include "fake_dialog_library.h"
#include "platform/file_dialog.h"

namespace {

class FileDialog : public FakeDialogLibrary {};

TEST_F(FileDialog, ChosenPngPathIsReturned)
{
    installFakeZenity("printf '%s\\n' \"$0 $*\" > args.txt\necho '/tmp/my maps/Europa.png'");
    EXPECT_EQ(pickFileWithDialog(), "/tmp/my maps/Europa.png");
    const std::string args = readFile("args.txt");
    EXPECT_NE(args.find("--file-selection"), std::string::npos);
    EXPECT_LT(args.find("All files"), args.find("Image files (.png)"));
}

TEST_F(FileDialog, ArgumentsReachTheDialogUninterpreted)
{
    installFakeZenity("for a in \"$@\"; do printf '[%s]' \"$a\"; done > args.txt; echo x.png");
    EXPECT_EQ(pickFileWithDialog(), "x.png");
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

TEST_P(FileDialogOutcome, CancelOrFailureGiveNothingAndAnyChosenPathComesBack)
{
    installFakeZenity(GetParam().script);
    EXPECT_TRUE(fileDialogAvailable());
    EXPECT_EQ(pickFileWithDialog(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FileDialogOutcome,
                         ::testing::Values(DialogOutcomeCase{"exit 1", ""},
                                           DialogOutcomeCase{"echo /tmp/a.png; exit 1", ""},
                                           DialogOutcomeCase{"echo /tmp/MAP.PNG", "/tmp/MAP.PNG"},
                                           DialogOutcomeCase{"kill -9 $$", ""}));

TEST_F(FileDialog, NoDialogProgramIsReported)
{
    EXPECT_FALSE(fileDialogAvailable());
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(pickFileWithDialog(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "No file dialog found: install zenity or kdialog to add maps\n");
}

}  // namespace
