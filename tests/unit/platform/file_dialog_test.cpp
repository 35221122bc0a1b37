/*
 * Runs the file dialog against a fake zenity, a shell script that each test supplies, and checks
 * what comes back as the pick. Building a RunningFileDialog starts the program, poll gives nothing
 * while it is open and then the chosen path, or an empty string for no pick, and destroying the
 * object ends a program still open. The fake therefore has to be installed before the dialog is
 * built.
 */
#include "child_process.h"
#include "fake_dialog_library.h"
#include "platform/file_dialog.h"

namespace {

class FileDialog : public FakeDialogLibrary {
protected:
    // Polls a dialog as the frame loop does, until it has ended (or a generous limit has passed); counts the
    // polls that found it open.
    static std::optional<std::string> pollUntilEnded(RunningFileDialog& dialog, int* openPolls = nullptr)
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < limit) {
            // Tests whether there is a value, not whether the path is empty: a cancelled dialog
            // gives an empty string and must end the loop too.
            if (const std::optional<std::string> picked = dialog.poll())
                return picked;
            if (openPolls)
                ++*openPolls;
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        // A dialog that never ends gives nullopt, which equals no expected path, so the test fails
        // instead of hanging.
        return std::nullopt;
    }

    static constexpr sf::WindowHandle owner = 4242;

    static std::optional<std::string> pick()
    {
        RunningFileDialog dialog(owner);
        return pollUntilEnded(dialog);
    }
};

TEST_F(FileDialog, ChosenPngPathIsReturned)
{
    installFakeZenity("printf '%s\\n' \"$0 $*\" > args.txt\necho '/tmp/my maps/Europa.png'");
    EXPECT_EQ(pick(), "/tmp/my maps/Europa.png");
    const std::string args = readFile("args.txt");
    EXPECT_NE(args.find("--file-selection"), std::string::npos);
    EXPECT_NE(args.find("--modal --attach=4242"), std::string::npos) << "it stays above the map window";
    EXPECT_LT(args.find("Image files (.png) | *.png *.PNG"), args.find("All files")) << "PNG images offered first";
}

TEST_F(FileDialog, ADialogThatRefusesToAttachIsOpenedAgainUnattached)
{
    // As a zenity that no longer knows --attach: it fails, and the second start has neither option.
    installFakeZenity("case \"$*\" in *--attach*|*--modal*) exit 255;; esac\necho /tmp/unattached.png");
    EXPECT_EQ(pick(), "/tmp/unattached.png");
}

TEST_F(FileDialog, ACancelledOrFailingUnattachedDialogPicksNothing)
{
    // Each start appends a line, so the file counts the starts.
    installFakeZenity("echo started >> starts.txt; exit 1");
    EXPECT_EQ(pick(), "");
    EXPECT_EQ(readFile("starts.txt"), "started\n") << "a cancel is not retried";
    // Status 255 is taken as a failure, unlike the 1 of a cancel, and leads to a second start.
    // That one fails as well, which ends the attempts with no pick.
    installFakeZenity("echo started >> failures.txt; exit 255");
    EXPECT_EQ(pick(), "");
    EXPECT_EQ(readFile("failures.txt"), "started\nstarted\n") << "tried once unattached";
}

TEST_F(FileDialog, ArgumentsReachTheDialogUninterpreted)
{
    // Brackets mark where each argument begins and ends: "a b" passed whole prints [a b], while
    // one split at the space would print [a][b].
    installFakeZenity("for a in \"$@\"; do printf '[%s]' \"$a\"; done > args.txt; echo x.png");
    EXPECT_EQ(pick(), "x.png");
    const std::vector<std::string> zenityCommand = fileDialogCommands(owner).front();
    std::string expected;
    for (const std::string& argument : zenityCommand)
        if (argument != "zenity")
            expected += "[" + argument + "]";
    EXPECT_EQ(readFile("args.txt"), expected);
}

TEST_F(FileDialog, AnOpenDialogGivesNothingUntilTheUserHasChosen)
{
    installFakeZenity("/bin/sleep 0.3; echo /tmp/x.png");  // PATH holds only the fake dialog
    RunningFileDialog dialog(owner);
    // The script sleeps 300 ms and polls are 16 ms apart, so up to about 18 of them find the
    // dialog open.
    int openPolls = 0;
    EXPECT_EQ(pollUntilEnded(dialog, &openPolls), "/tmp/x.png");
    EXPECT_GT(openPolls, 0);
    EXPECT_EQ(dialog.poll(), "/tmp/x.png") << "an ended dialog keeps its pick";
}

struct DialogOutcomeCase {
    const char* script;
    const char* result;
    friend void PrintTo(const DialogOutcomeCase& c, std::ostream* os) { *os << '"' << c.script << '"'; }
};

// Adds the parameter through WithParamInterface because FileDialog already brings the GoogleTest
// base class; TestWithParam would bring a second one.
class FileDialogOutcome : public FileDialog, public ::testing::WithParamInterface<DialogOutcomeCase> {};

TEST_P(FileDialogOutcome, CancelOrFailureGiveNothingAndAnyChosenPathComesBack)
{
    installFakeZenity(GetParam().script);
    EXPECT_TRUE(fileDialogAvailable());
    EXPECT_EQ(pick(), GetParam().result);
}

// A path printed before a failing exit is dropped, an upper-case ending is let through, and line
// ends after the path, carriage return included, are cut off. In the last row the script kills its
// own shell, so it ends by a signal without an exit status.
INSTANTIATE_TEST_SUITE_P(Dialogs, FileDialogOutcome,
                         ::testing::Values(DialogOutcomeCase{"exit 1", ""},
                                           DialogOutcomeCase{"echo /tmp/a.png; exit 1", ""},
                                           DialogOutcomeCase{"echo /tmp/MAP.PNG", "/tmp/MAP.PNG"},
                                           DialogOutcomeCase{"printf '/tmp/b.png\\r\\n\\n'", "/tmp/b.png"},
                                           DialogOutcomeCase{"kill -9 $$", ""}));

TEST_F(FileDialog, NoDialogProgramIsReported)
{
    EXPECT_FALSE(fileDialogAvailable());
    ::testing::internal::CaptureStdout();
    RunningFileDialog dialog(owner);
    EXPECT_EQ(dialog.poll(), "") << "ended at once";
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "No file dialog found: install zenity or kdialog to add maps\n");
}

TEST_F(FileDialog, ADialogStillOpenIsClosedWithItsOwner)
{
    // exec puts sleep in place of the shell under the same process id, so the id in the file is
    // that of the program left running.
    installFakeZenity("echo $$ > pid.txt; exec /bin/sleep 30");
    pid_t pid = 0;
    {
        RunningFileDialog dialog(owner);
        pid = waitForProcessId(data.path("pid.txt"));
        ASSERT_NE(pid, 0);
        EXPECT_EQ(dialog.poll(), std::nullopt);
    }
    EXPECT_TRUE(processGone(pid)) << "the dialog ended and was waited for";
}

}  // namespace
