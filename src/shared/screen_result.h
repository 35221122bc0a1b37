#pragma once

// What a quiz-screen run asks of the screen loop when it ends, by the numbers the loop has always used.
enum class ScreenResult : int {
    EndProgram = -1,  // files missing, or the map window closed
    Reload = 1,       // a map chosen or deleted: a fresh quiz-screen run
    Editor = 2137,    // a map handed to the editor
};
