#include "quiz/quiz_state.h"

#include "quiz/quiz_texts.h"
#include "quiz/target_draw.h"

#include <utility>

QuizProgress makeQuizProgress(MapPoints points)
{
    QuizProgress run;
    run.pointNames = std::move(points.names);
    run.pointXs = std::move(points.xs);
    run.pointYs = std::move(points.ys);
    run.pointCount = static_cast<int>(run.pointNames.size());
    run.pointStatus.assign(run.pointNames.size(), pointOpen);
    run.targetIndex = randomPointIndex(run.pointCount);
    run.scoreText = scoreLine(run.score, run.pointCount, run.foundCount);
    run.modeTitle = modeLabel(Mode::EasyQuiz);
    return run;
}

int quizSize(const QuizProgress& run)
{
    return run.reviewing ? static_cast<int>(run.reviewQueue.size()) : run.pointCount;
}

bool hasTarget(const QuizProgress& run)
{
    return run.targetIndex >= 0 && run.targetIndex < run.pointCount;
}

bool quizComplete(const QuizProgress& run)
{
    return quizSize(run) > 0 && run.foundCount == quizSize(run);
}

bool targetAsked(const QuizProgress& run)
{
    return hasTarget(run) && !quizComplete(run) && run.pointStatus[run.targetIndex] != pointFound;
}
