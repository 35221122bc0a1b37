#pragma once

#include "shared/program_state.h"
#include "shared/screen_result.h"

#include <functional>

// Runs quiz-screen runs one after another, with an editor run between two of them whenever a quiz-screen
// run asks for one, until a quiz-screen run ends the program. After each editor run the points handed to
// it are dropped, whatever became of them. Returns the exit code.
int runScreenLoop(ProgramState& state, const std::function<ScreenResult()>& quizScreenRun,
                  const std::function<void()>& editorRun);
