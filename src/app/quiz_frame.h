#pragma once
// The frame loop of a quiz-screen run over its two windows.

#include "app/quiz_windows.h"
#include "menu/chooser_page.h"
#include "menu/menu_layout.h"
#include "menu/menu_run.h"
#include "menu/menu_widgets.h"
#include "platform/file_dialog.h"
#include "quiz/map_layout.h"
#include "quiz/map_widgets.h"
#include "quiz/quiz_state.h"
#include "shared/map_view_control.h"
#include "shared/program_state.h"
#include "shared/resources.h"
#include "shared/screen_result.h"

#include <optional>

// The state of one quiz-screen run, each part kept by the module that decides it.
struct QuizScreenRun {
    QuizProgress quiz;
    EntryField entryField = EntryField::None;
    FrameFlags frame;
    MapViewControl mapView;  // the map window's zoom: the whole map at the start of every run
    MenuRun menu;
    std::optional<RunningFileDialog> fileDialog;  // "Dodaj mapke"'s dialog, while it is open
};

// Everything the frame loop works with, built by the set-up.
struct QuizScreen {
    ProgramState& state;
    Resources& resources;
    QuizScreenRun& run;
    QuizWindows& windows;
    MapWindowWidgets& map;
    MenuWindowWidgets& menu;
    const MapLayout& mapLayout;
    const MenuLayout& menuLayout;
    const ChooserRows& chooser;
};

// Runs frames until the map window is closed, then saves the settings. Returns the screen result.
ScreenResult runFrameLoop(QuizScreen& screen);
