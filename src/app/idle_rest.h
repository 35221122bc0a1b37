#pragma once
// Between ticks the frame loop either sleeps until the next tick is due or, when nothing on the screen can
// change without input, rests until the window system has something for it. Ticks keep their 60 a second
// while anything counts down or follows the blink, so frame counts keep their meaning.

#include "menu/menu_run.h"
#include "quiz/quiz_state.h"

// The longest rest: input wakes the loop at once, this only bounds a rest whose wake-up went astray.
inline constexpr int longestRestMilliseconds = 250;

// Whether the screen may change with no input: the cross, the click or chooser cool-down, a notice or the
// name of a point clicked wrongly counting down, a bin's mark waiting to run out, a marked point blinking,
// a caret that can blink.
bool quizScreenAnimates(const QuizProgress& quiz, const MenuRun& menu, EntryField entryField);
