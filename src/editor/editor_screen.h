#pragma once

#include "shared/program_state.h"
#include "shared/resources.h"

// One editor run: opens the image named by the hand-off file, lets the user place and name the points
// handed over in `state.editorPoints` and saves the map into the library when asked to (retrying as the
// user answers on the console). Ends without a window when there is nothing to open.
void runEditor(ProgramState& state, Resources& resources);
