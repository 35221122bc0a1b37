#include "platform/console_window.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// Windows gives a console program a console window at the start. Under Wine started from a shell the
// program's console is the terminal and has no window; the test then makes a console of its own.
class ConsoleWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (GetConsoleWindow())
            return;
        ownConsole = true;
        FreeConsole();
        ASSERT_TRUE(AllocConsole());
    }

    void TearDown() override
    {
        if (ownConsole)
            FreeConsole();
    }

    bool ownConsole = false;
};

TEST_F(ConsoleWindow, HiddenAndShownAgain)
{
    const HWND console = GetConsoleWindow();
    ASSERT_NE(console, nullptr);
    hideConsoleWindow();
    EXPECT_FALSE(IsWindowVisible(console));
    showConsoleWindow();
    EXPECT_TRUE(IsWindowVisible(console));
}

TEST_F(ConsoleWindow, ShowsUtf8)
{
    const UINT before = GetConsoleOutputCP();
    showUtf8OnConsole();
    EXPECT_EQ(GetConsoleOutputCP(), static_cast<UINT>(CP_UTF8));
    SetConsoleOutputCP(before);
}

}  // namespace
