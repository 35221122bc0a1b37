#include "platform/console_window.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(ConsoleWindow, HiddenAndShownAgain)
{
    // Windows gives a console program a console window at the start. Under Wine started from a shell the
    // program's console is the terminal and has no window; the test then makes a console of its own.
    const bool ownConsole = !GetConsoleWindow();
    if (ownConsole) {
        FreeConsole();
        ASSERT_TRUE(AllocConsole());
    }
    const HWND console = GetConsoleWindow();
    ASSERT_NE(console, nullptr);
    hideConsoleWindow();
    EXPECT_FALSE(IsWindowVisible(console));
    showConsoleWindow();
    EXPECT_TRUE(IsWindowVisible(console));
    if (ownConsole)
        FreeConsole();
}

}  // namespace
