#pragma once
// The menu window's state during one quiz-screen run.

#include "menu/bin_confirmation.h"
#include "menu/chooser_scroll.h"
#include "shared/notice.h"

#include <string>

struct MenuRun {
    bool menuButtonHit = false;   // the last controls-page press hit a mode, skip or restart button
    int chooserCooldown = 0;      // ticks before "Dodaj mapke" takes a press
    std::string scaleTypedDigits; // what was typed into the scale entry that has the field
    ChooserScroll chooserScroll;  // which rows of the chooser page are in view
    int currentMapLine = 0;       // the chooser line of the current map, brought into view on opening
    Notice notice;                // a refusal of the chooser or the scale rows, shown in the menu window
    BinConfirmation binConfirmation;  // a bin pressed once, waiting for the second press
};
