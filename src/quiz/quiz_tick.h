#pragma once
// What every tick of the quiz screen decides besides the windows' events. The frame loop and the tests
// play a tick through these functions, so both keep one order.

#include "library/results_file.h"
#include "quiz/quiz_modes.h"
#include "quiz/quiz_state.h"

#include <optional>
#include <vector>

// At the top of a tick: the countdowns of what earlier ticks have drawn (the wrong-answer cross, the name
// of a point clicked wrongly).
void startQuizTick(QuizProgress& quiz);

// After the windows' events: the click cool-down, a quiz just completed (its result added to `results`, the
// results file's lines as known, and its end message), the next target, which the prompt and marks show
// in this very tick; the tick's flags are cleared.
// Returns the result the results file is to get.
std::optional<QuizResult> updateQuizAfterEvents(QuizProgress& quiz, Mode mode, FrameFlags& frame,
                                                std::vector<QuizResult>& results);
