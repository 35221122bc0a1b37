#include "platform/console_window.h"

// The console is the terminal the program was started from, which is not the program's to hide.

void hideConsoleWindow() {}
void showConsoleWindow() {}
void showUtf8OnConsole() {}
