#pragma once
// The learning mode: the user clicks a point and reads its name; nothing is asked or scored.

#include "quiz/quiz_state.h"
#include "shared/hit_test.h"
#include "shared/input_snapshot.h"

#include <SFML/Window/Event.hpp>

void handleLearningModeEvent(QuizProgress& quiz, const MapOnWindow& map, const sf::Event& event,
                             const InputSnapshot& input);

// The point nearest to the press among those within reach, by distance truncated to whole window pixels;
// of equally near points the first in the file. noPoint when the press reaches none.
int nearestClickedPoint(const QuizProgress& quiz, sf::Vector2i mouse, const MapOnWindow& map);
