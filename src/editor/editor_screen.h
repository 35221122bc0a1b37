#pragma once

#include "shared/program_state.h"
#include "shared/resources.h"

// One editor run: opens the image named by the hand-off file, lets the user place and name the points
// handed over in `state.editorPoints` and saves the map into the library. Returns 0 after a save, -1
// otherwise.
int edytor(ProgramState& state, Resources& resources);
