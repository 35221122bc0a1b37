#pragma once
// Choosing the point the quizzes ask for. Every draw uses the C library's rand, seeded with srand(0) at
// the start of a run, so each run asks its points in the same order for the same presses.

#include "quiz/quiz_state.h"

// rand() % pointCount, or noPoint for a map without points (no number is drawn then).
int randomPointIndex(int pointCount);

// A fresh target with no misses and no hint, as every start and restart makes it: a random point, or the
// first point of a review (noPoint when nothing is due).
void askNewTarget(QuizProgress& quiz);

// Top of every frame: replaces a found target while the quiz is open, and clears the misses and the hint
// once it is complete. Stops when no point is left that is not found.
void pickNextTarget(QuizProgress& quiz);

// "Pomin": the target loses its mark and another point is asked for (in a review the next one due). With
// one point the same point stays asked; once the quiz is complete nothing is reopened.
void skipTarget(QuizProgress& quiz);
