/*
 * Opens a real file dialog and watches for its window from outside. The caller keeps running
 * meanwhile, polls for a result, then destroys the dialog object and expects the window gone.
 */
#include "platform/file_dialog.h"
#include "platform/working_directory.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <thread>

namespace {

// The common dialog's own title when the program names none.
HWND openDialogWindow()
{
    return FindWindowW(nullptr, L"Open");
}

bool dialogShownWithin(std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!openDialogWindow() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Looks once more, so a window that appeared during the last sleep still counts.
    return openDialogWindow() != nullptr;
}

TEST(FileDialogOnWindows, TheDialogRunsBesideTheCallerAndClosesWithItsOwner)
{
    const std::string workingDirectory = currentWorkingDirectory();
    {
        RunningFileDialog dialog(nullptr);
        ASSERT_TRUE(dialogShownWithin(std::chrono::seconds(60)));
        // Nobody has chosen a file yet, so there is no result.
        EXPECT_EQ(dialog.poll(), std::nullopt);
    }
    EXPECT_EQ(openDialogWindow(), nullptr);
    // Windows file dialogs can change the process's current directory, which would break relative
    // paths.
    EXPECT_EQ(currentWorkingDirectory(), workingDirectory);
}

}  // namespace
