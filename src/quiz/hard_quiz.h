#pragma once
// Mode 3: a point is marked on the map and the user types its name, ending with Return.

#include "app/input_snapshot.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_state.h"

#include <SFML/Window/Event.hpp>

void handleHardQuizEvent(QuizRun& run, const QuizLayout& layout, const sf::Event& event, const InputSnapshot& input);

// Return in the answer entry: a right name finds the point; a wrong one counts a miss and shows the cross,
// and from the second miss on the hint names the point. Ignored while no target is asked for.
void checkTypedAnswer(QuizRun& run);
