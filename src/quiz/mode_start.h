#pragma once
// Starting a mode from the controls page (a mode button, or "Zrestartuj" for the current mode).

#include "library/settings.h"
#include "quiz/quiz_state.h"

// Makes `started` the current mode with a fresh quiz; no entry takes keys. Keeps the typed answer.
void startMode(QuizProgress& quiz, Mode& mode, EntryField& entryField, Mode started);

// What every mode does first with a map-window event: the mode label names the mode.
void refreshModeLabel(QuizProgress& quiz, Mode mode);
