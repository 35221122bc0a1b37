#pragma once

// The console window that receives the program's messages is hidden while the quiz screen runs and
// shown again when the program ends. On desktops where the console is the terminal the program was
// started from there is no window of the program's own to hide, and both calls do nothing.
void hideConsoleWindow();
void showConsoleWindow();
