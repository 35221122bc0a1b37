#pragma once
// The hard quiz: a point is marked on the map and the user types its name, ending with Return.

#include "quiz/quiz_modes.h"
#include "quiz/quiz_state.h"
#include "shared/input_snapshot.h"

#include <SFML/Window/Event.hpp>

// The answer takes the keys from the first event on, unless a scale entry has them.
void handleHardQuizEvent(QuizProgress& quiz, EntryField& entryField, const sf::Event& event,
                         const InputSnapshot& input);

// A key or text of the menu window: while the hard quiz is the mode and no scale entry has the keys, it
// edits the answer as in the map window.
void typeMenuKeyIntoAnswer(QuizProgress& quiz, Mode mode, EntryField& entryField, const sf::Event& event,
                           const InputSnapshot& input);

// What the hard quiz shows of its target: the point marked and the instruction with the answer typed so far.
void showHardQuizTarget(QuizProgress& quiz);

// Return in the answer entry: a right name finds the point; a wrong one counts a miss and shows the cross,
// and from the second miss on the hint names the point. Ignored while no target is asked for.
void checkTypedAnswer(QuizProgress& quiz);
