#pragma once

#include "shared/program_state.h"
#include "shared/resources.h"
#include "shared/screen_result.h"

// One quiz-screen run: reads the library, opens the map window and the menu window and runs the frame
// loop. Returns what the screen loop does next.
ScreenResult runQuizScreen(ProgramState& state, Resources& resources);
