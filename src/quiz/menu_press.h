#pragma once
// A press on the controls page: the mode buttons, "Pomin" and "Zrestartuj", tested as one chain.

#include "quiz/quiz_layout.h"
#include "quiz/quiz_state.h"

#include <SFML/System/Vector2.hpp>

// `press` is in menu design coordinates. The first test that holds acts: learning mode, hard quiz, easy
// quiz (each by its button, or by "Zrestartuj" in that mode, and only after the cool-down), then skip
// (always), then a refused restart; a press on none of them clears menuButtonHit.
void pressControlsButtons(QuizRun& run, const QuizLayout& layout, sf::Vector2f press);
