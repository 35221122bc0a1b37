#include "platform/console_window.h"

#ifdef _WIN32
#include <windows.h>

void hideConsoleWindow()
{
    ShowWindow(GetConsoleWindow(), SW_HIDE);
}

void showConsoleWindow()
{
    ShowWindow(GetConsoleWindow(), SW_SHOW);
}

#else

void hideConsoleWindow() {}
void showConsoleWindow() {}

#endif
