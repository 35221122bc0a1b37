#include "quiz/scoring.h"

#include "quiz/point_review.h"
#include "quiz/quiz_texts.h"

#include <algorithm>

void acceptCorrectAnswer(QuizProgress& run)
{
    if (!targetAsked(run))
        return;
    rememberTargetOutcome(run, run.missCount == 0);
    run.pointStatus[run.targetIndex] = pointFound;
    run.foundCount += 1;
    run.score += 1.0 / (run.missCount + 1);
    run.scoreText = scoreLine(run.score, quizSize(run), run.foundCount);
}

void checkQuizEnd(QuizProgress& run)
{
    if (quizComplete(run))
        run.promptText = endMessage(run.score, quizSize(run)) + (run.endNote.empty() ? "" : "\n" + run.endNote);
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
    run.startSeconds = run.clock.seconds;
    run.resultTaken = false;
    run.endNote.clear();
    std::fill(run.pointStatus.begin(), run.pointStatus.end(), pointOpen);
}
