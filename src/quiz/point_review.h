#pragma once
// The memory of the points as the quizzes feed it: every point asked is remembered with whether it was
// found at the first try; the frame loop saves the changes.

#include "library/point_memory.h"
#include "quiz/quiz_state.h"

#include <optional>
#include <string>

// The target has been found (or skipped after misses): it moves up a box at the first try, back to box 1
// otherwise.
void rememberTargetOutcome(QuizProgress& quiz, bool firstTry);

// The records of the map's points among the map's records as read (`readMapRecords`).
void loadPointMemory(QuizProgress& quiz, const MapRecords& mapRecords);

// With nothing due: "Nic do powtorki", and when the next point falls due ("Nastepna powtorka jutro", "za 3
// dni"); `daysToNextDue` is nullopt when no point has been asked yet.
std::string nothingToReviewMessage(std::optional<int> daysToNextDue);

// The message for the quiz's records on the tick's day.
std::string nothingToReviewMessage(const QuizProgress& quiz);

// A review ("Powtorka") asks only the points due today, weakest box first; any other mode asks them all.
void setReviewing(QuizProgress& quiz, bool reviewing);

// The records that changed since they were last taken, to be added to the memory's journal; none when none
// changed.
MapRecords takeChangedRecords(QuizProgress& quiz);
