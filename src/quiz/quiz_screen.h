#pragma once

// One quiz-screen run: reads the library, opens the map window and the menu window and runs the frame
// loop. Returns the screen result: -1 to end the program, 1 to start a new run, 2137 to run the editor.
int mainmain();
