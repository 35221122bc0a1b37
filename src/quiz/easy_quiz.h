#pragma once
// The easy quiz: the prompt names a point and the user clicks it on the map. The review plays the same way.

#include "quiz/quiz_state.h"
#include "shared/hit_test.h"
#include "shared/input_snapshot.h"

#include <SFML/Window/Event.hpp>

void handleEasyQuizEvent(QuizProgress& quiz, const FrameFlags& frame, const MapOnWindow& map, const sf::Event& event,
                         const InputSnapshot& input);

// "Powtorka": the easy quiz over the points due for review; "Nic do powtorki" when none is due.
void handleReviewEvent(QuizProgress& quiz, const FrameFlags& frame, const MapOnWindow& map, const sf::Event& event,
                       const InputSnapshot& input);
