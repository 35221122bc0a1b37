#include "quiz/quiz_state.h"

#include "quiz/quiz_texts.h"
#include "quiz/target_draw.h"

#include <algorithm>
#include <utility>

QuizProgress makeQuizProgress(MapPoints points)
{
    QuizProgress quiz;
    for (std::size_t k = 0; k < points.names.size(); ++k)
        quiz.points.push_back({std::move(points.names[k]), {points.xs[k], points.ys[k]}});
    quiz.targetIndex = randomPointIndex(pointCount(quiz));
    quiz.targetShown = quiz.targetIndex;
    quiz.scoreText = scoreLine(quiz.score, pointCount(quiz), quiz.foundCount);
    quiz.modeTitle = modeLabel(Mode::EasyQuiz);
    return quiz;
}

int pointCount(const QuizProgress& quiz)
{
    return static_cast<int>(quiz.points.size());
}

std::vector<std::string> pointNames(const QuizProgress& quiz)
{
    std::vector<std::string> names;
    for (const QuizPoint& point : quiz.points)
        names.push_back(point.name);
    return names;
}

std::vector<PointStatus> pointStatuses(const QuizProgress& quiz)
{
    std::vector<PointStatus> statuses;
    for (const QuizPoint& point : quiz.points)
        statuses.push_back(point.status);
    return statuses;
}

bool anyPointMarked(const QuizProgress& quiz)
{
    return std::any_of(quiz.points.begin(), quiz.points.end(),
                       [](const QuizPoint& point) { return point.status == PointStatus::Marked; });
}

std::vector<bool> pointsAsked(const QuizProgress& quiz)
{
    std::vector<bool> asked(quiz.points.size(), !quiz.reviewing);
    if (quiz.reviewing)
        for (int point : quiz.reviewQueue)
            asked[static_cast<std::size_t>(point)] = true;
    return asked;
}

int quizSize(const QuizProgress& quiz)
{
    return quiz.reviewing ? static_cast<int>(quiz.reviewQueue.size()) : pointCount(quiz);
}

bool hasTarget(const QuizProgress& quiz)
{
    return quiz.targetIndex >= 0 && quiz.targetIndex < pointCount(quiz);
}

bool quizComplete(const QuizProgress& quiz)
{
    return quizSize(quiz) > 0 && quiz.foundCount == quizSize(quiz);
}

bool targetAsked(const QuizProgress& quiz)
{
    return hasTarget(quiz) && !quizComplete(quiz) && quiz.points[quiz.targetIndex].status != PointStatus::Found;
}

bool answerCounts(const QuizProgress& quiz)
{
    return targetAsked(quiz) && quiz.targetIndex == quiz.targetShown;
}
