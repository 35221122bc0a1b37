#pragma once
// The easy quiz: the prompt names a point and the user clicks it on the map; a wrong click names the point it
// hit beside it ("To jest Opole") for about a second. The review plays the same way.

#include "quiz/quiz_state.h"
#include "shared/hit_test.h"
#include "shared/input_snapshot.h"

#include <SFML/Window/Event.hpp>

void handleEasyQuizEvent(QuizProgress& quiz, const FrameFlags& frame, const MapOnWindow& map, const sf::Event& event,
                         const InputSnapshot& input);

// What the easy quiz and the review show of their target: the prompt naming it (or, in a review with nothing
// due, when the next review is).
void showClickQuizTarget(QuizProgress& quiz);

// "Powtorka": the easy quiz over the points due for review; "Nic do powtorki" when none is due.
void handleReviewEvent(QuizProgress& quiz, const FrameFlags& frame, const MapOnWindow& map, const sf::Event& event,
                       const InputSnapshot& input);
