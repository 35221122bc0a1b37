#pragma once

// The console window that receives the program's messages is hidden while the quiz screen runs and
// shown again when the program ends. On desktops where the console is the terminal the program was
// started from there is no window of the program's own to hide, and both calls do nothing.
void hideConsoleWindow();
void showConsoleWindow();

// The program's messages are UTF-8, and a path in them may hold any letters (C:\Users\Łukasz): the console
// is told to show them as UTF-8. A terminal is left to its own setting.
void showUtf8OnConsole();
