/*
 * Shows or hides the process's console window and sets the console's output to UTF-8.
 */
#include "platform/console_window.h"

#include <windows.h>

void hideConsoleWindow()
{
    ShowWindow(GetConsoleWindow(), SW_HIDE);
}

void showConsoleWindow()
{
    ShowWindow(GetConsoleWindow(), SW_SHOW);
}

void showUtf8OnConsole()
{
    SetConsoleOutputCP(CP_UTF8);
}
