#include "quiz/scoring.h"

#include "quiz/quiz_texts.h"

#include <algorithm>

void acceptCorrectAnswer(QuizProgress& run)
{
    if (!targetAsked(run))
        return;
    run.pointStatus[run.targetIndex] = pointFound;
    run.foundCount += 1;
    run.score += 1.0 / (run.missCount + 1);
    run.scoreText = scoreLine(run.score, run.pointCount, run.foundCount);
}

void checkQuizEnd(QuizProgress& run)
{
    if (quizComplete(run))
        run.promptText = endMessage(run.score, run.pointCount);
}

void tickClickCooldown(QuizProgress& run)
{
    if (run.clickCooldown > 0)
        run.clickCooldown -= 1;
}

void resetQuizProgress(QuizProgress& run)
{
    run.foundCount = 0;
    run.score = 0.0;
    std::fill(run.pointStatus.begin(), run.pointStatus.end(), pointOpen);
}
