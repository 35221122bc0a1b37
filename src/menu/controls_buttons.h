#pragma once
// A press on the controls page: the mode buttons, "Pomin" and "Zrestartuj", tested as one chain.

#include "menu/menu_layout.h"
#include "quiz/quiz_state.h"
#include "quiz/quiz_modes.h"

#include <SFML/System/Vector2.hpp>

// `press` is in menu design coordinates. The first test that holds acts: learning mode, hard quiz, easy
// quiz (each by its button, or by "Zrestartuj" in that mode, and only after the cool-down), then skip
// (always), then a refused restart. `menuButtonHit` tells whether the press hit any of these buttons.
void pressControlsButtons(QuizProgress& quiz, Mode& mode, EntryField& entryField, bool& menuButtonHit,
                          const MenuLayout& layout, sf::Vector2f press);
