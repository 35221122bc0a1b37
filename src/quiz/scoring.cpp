#include "quiz/scoring.h"

#include "quiz/point_review.h"
#include "quiz/quiz_texts.h"

void acceptCorrectAnswer(QuizProgress& quiz)
{
    if (!targetAsked(quiz))
        return;
    rememberTargetOutcome(quiz, quiz.missCount == 0);
    quiz.points[quiz.targetIndex].status = PointStatus::Found;
    quiz.foundCount += 1;
    quiz.score += 1.0 / (quiz.missCount + 1);
    quiz.scoreText = scoreLine(quiz.score, quizSize(quiz), quiz.foundCount);
}

void checkQuizEnd(QuizProgress& quiz)
{
    if (quizComplete(quiz))
        quiz.promptText = endMessage(quiz.score, quizSize(quiz)) + (quiz.endNote.empty() ? "" : "\n" + quiz.endNote);
}

void tickClickCooldown(QuizProgress& quiz)
{
    if (quiz.clickCooldown > 0)
        quiz.clickCooldown -= 1;
}

void resetQuizProgress(QuizProgress& quiz)
{
    quiz.foundCount = 0;
    quiz.score = 0.0;
    quiz.startSeconds = quiz.clock.seconds;
    quiz.resultTaken = false;
    quiz.endNote.clear();
    for (QuizPoint& point : quiz.points)
        point.status = PointStatus::Open;
}
