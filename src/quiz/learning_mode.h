#pragma once
// Mode 2: the user clicks a point and reads its name; nothing is asked or scored.

#include "app/input_snapshot.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_state.h"

#include <SFML/Window/Event.hpp>

void handleLearningModeEvent(QuizRun& run, const QuizLayout& layout, const sf::Event& event,
                             const InputSnapshot& input);

// The point nearest to the press among those within reach, by distance truncated to whole window pixels;
// of equally near points the first in the file. noPoint when the press reaches none.
int nearestClickedPoint(const QuizRun& run, sf::Vector2i mouse);
