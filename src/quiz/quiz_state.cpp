#include "quiz/quiz_state.h"

#include "quiz/quiz_texts.h"
#include "quiz/target_draw.h"

#include <utility>

QuizProgress makeQuizProgress(MapPoints points)
{
    QuizProgress quiz;
    quiz.pointNames = std::move(points.names);
    quiz.pointXs = std::move(points.xs);
    quiz.pointYs = std::move(points.ys);
    quiz.pointCount = static_cast<int>(quiz.pointNames.size());
    quiz.pointStatus.assign(quiz.pointNames.size(), pointOpen);
    quiz.targetIndex = randomPointIndex(quiz.pointCount);
    quiz.scoreText = scoreLine(quiz.score, quiz.pointCount, quiz.foundCount);
    quiz.modeTitle = modeLabel(Mode::EasyQuiz);
    return quiz;
}

int quizSize(const QuizProgress& quiz)
{
    return quiz.reviewing ? static_cast<int>(quiz.reviewQueue.size()) : quiz.pointCount;
}

bool hasTarget(const QuizProgress& quiz)
{
    return quiz.targetIndex >= 0 && quiz.targetIndex < quiz.pointCount;
}

bool quizComplete(const QuizProgress& quiz)
{
    return quizSize(quiz) > 0 && quiz.foundCount == quizSize(quiz);
}

bool targetAsked(const QuizProgress& quiz)
{
    return hasTarget(quiz) && !quizComplete(quiz) && quiz.pointStatus[quiz.targetIndex] != pointFound;
}
