#pragma once
// Quiz progress shared by the easy and the hard quiz: correct answers, the end of a quiz and the
// cool-down that keeps starts, restarts and the menu toggle from acting twice.

#include "quiz/quiz_state.h"

// The asked point is found: worth 1 / (misses + 1). Does nothing unless a target is asked for, so a
// point found already (twice in one frame, or after the end) is never counted again.
void acceptCorrectAnswer(QuizProgress& quiz);

// After the frame's drawing: a complete quiz shows the end message from the next frame on, with the end
// note under it once the result is recorded.
void checkQuizEnd(QuizProgress& quiz);

void tickClickCooldown(QuizProgress& quiz);

// Every point open again, nothing found, no score; the quiz's time starts now.
void resetQuizProgress(QuizProgress& quiz);
