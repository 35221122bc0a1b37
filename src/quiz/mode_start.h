#pragma once
// Starting a mode from the controls page (a mode button, or "Zrestartuj" for the current mode).

#include "library/settings.h"
#include "quiz/quiz_state.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

// Makes `started` the current mode with a fresh quiz; no entry takes keys. Keeps the typed answer.
void startMode(QuizProgress& quiz, Mode& mode, EntryField& entryField, Mode started);

// The set-up of a run in the stored mode: a review asks the points due from the start; the other modes
// start as the set-up leaves the quiz.
void startSavedMode(QuizProgress& quiz, Mode mode);

// What every mode does first with a map-window event: the mode label names the mode.
void refreshModeLabel(QuizProgress& quiz, Mode mode);

// A map-window press inside the restart area ("Zrestartuj"'s rectangle taken in map-image pixels) while
// the cool-down is over: the current mode restarts.
bool restartAreaPressed(const QuizProgress& quiz, const sf::FloatRect& restartArea, sf::Vector2f mapPoint);
