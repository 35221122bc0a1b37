#pragma once
// Mode 1: the prompt names a point and the user clicks it on the map.

#include "app/input_snapshot.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_state.h"

#include <SFML/Window/Event.hpp>

void handleEasyQuizEvent(QuizRun& run, const QuizLayout& layout, const sf::Event& event, const InputSnapshot& input);
