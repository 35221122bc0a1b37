#pragma once
// Starting a mode from the controls page (a mode button, or "Zrestartuj" for the current mode).

#include "quiz/quiz_layout.h"
#include "quiz/quiz_state.h"

#include <SFML/System/Vector2.hpp>

inline constexpr int easyQuizMode = 1;
inline constexpr int learningMode = 2;
inline constexpr int hardQuizMode = 3;

// Makes `mode` (1, 2 or 3) the current mode with a fresh quiz. Keeps the typed answer.
void startMode(QuizRun& run, int mode);

// What every mode does first with a map-window event: the mode label follows `tryb`.
void refreshModeLabel(QuizRun& run);

// A map-window press inside the restart area ("Zrestartuj"'s rectangle taken in map-image pixels) while
// the cool-down is over: the current mode restarts.
bool restartAreaPressed(const QuizRun& run, const QuizLayout& layout, sf::Vector2f mapPoint);
