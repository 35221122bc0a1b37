#pragma once
// The frame loop of a quiz-screen run over its two windows.

#include "menu/chooser_page.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_state.h"
#include "quiz/quiz_widgets.h"
#include "quiz/quiz_windows.h"

#include <SFML/System/Clock.hpp>

// Everything the frame loop works with, built by the set-up.
struct QuizScreen {
    QuizRun& run;
    QuizWindows& windows;
    MapWindowWidgets& map;
    MenuWindowWidgets& menu;
    const QuizLayout& layout;
    ChooserWidgets& chooser;
    sf::Clock& blinkClock;  // drives the caret and the blinking markers; restarted every second
};

// Runs frames until the map window is closed, then saves the settings. Returns the screen result.
int runFrameLoop(QuizScreen& screen);
