#pragma once
// Choosing the point the quizzes ask for. Every draw uses the C library's rand, seeded at the start of
// every quiz-screen run (quizSeed), so each run asks its points in a new order.

#include "quiz/quiz_state.h"

// The seed of a run: the number the environment variable MAPOWNIK_SEED holds (`seedVariable`, null when
// unset), so that tests see a fixed order; otherwise `clockSeed`, taken from the clock.
unsigned quizSeed(const char* seedVariable, unsigned clockSeed);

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
