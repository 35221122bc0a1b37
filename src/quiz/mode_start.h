#pragma once
// Starting a mode from the controls page (a mode button, or "Zrestartuj" for the current mode).

#include "quiz/quiz_modes.h"
#include "quiz/quiz_state.h"

// Makes `started` the current mode with a fresh quiz; no entry takes keys. Keeps the typed answer.
void startMode(QuizProgress& quiz, Mode& mode, EntryField& entryField, Mode started);

// The set-up of a run in the stored mode: a review asks the points due from the start; the other modes
// start as the set-up leaves the quiz.
void startSavedMode(QuizProgress& quiz, Mode mode);

// What every mode does first with a map-window event: the mode label names the mode.
void refreshModeLabel(QuizProgress& quiz, Mode mode);
