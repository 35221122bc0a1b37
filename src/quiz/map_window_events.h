#pragma once
// One event of the map window: the menu toggle, the end of the run (Escape or the close button), then
// the current mode's handler.

#include "app/input_snapshot.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_state.h"
#include "quiz/window_requests.h"

#include <SFML/Window/Event.hpp>

WindowRequests handleMapWindowEvent(QuizRun& run, const QuizLayout& layout, const sf::Event& event,
                                    const InputSnapshot& input);

// The map window's close button, an Escape key press, or Escape held at any map-window event.
bool endsQuizScreen(const sf::Event& event, const InputSnapshot& input);
