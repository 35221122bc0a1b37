#include "quiz/target_draw.h"

#include "quiz/point_review.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {

bool anyPointNotFound(const QuizProgress& quiz)
{
    return std::any_of(quiz.points.begin(), quiz.points.end(),
                       [](const QuizPoint& point) { return point.status != PointStatus::Found; });
}

int firstPointNotFound(const QuizProgress& quiz)
{
    const auto it = std::find_if(quiz.points.begin(), quiz.points.end(),
                                 [](const QuizPoint& point) { return point.status != PointStatus::Found; });
    return static_cast<int>(it - quiz.points.begin());
}

void clearMissesAndHint(QuizProgress& quiz)
{
    quiz.missCount = 0;
    quiz.hintText.clear();
}

// Random draws until a point that is not found comes up. The draw is capped so that it ends even if the
// generator kept avoiding the last open points; the cap is far beyond what any map needs.
void replaceFoundTarget(QuizProgress& quiz)
{
    if (!anyPointNotFound(quiz))
        return;
    const long maxDraws = 64L * pointCount(quiz) + 64;
    for (long draws = 0; quiz.points[quiz.targetIndex].status == PointStatus::Found; ++draws) {
        quiz.targetIndex = draws < maxDraws ? std::rand() % pointCount(quiz) : firstPointNotFound(quiz);
        clearMissesAndHint(quiz);
    }
}

// A review asks its queue in order: the next point after the target, coming round to the start, that is
// neither found nor the target itself; noPoint when there is none.
int nextQueuedPoint(const QuizProgress& quiz)
{
    const std::vector<int>& queue = quiz.reviewQueue;
    const auto target = std::find(queue.begin(), queue.end(), quiz.targetIndex);
    const std::size_t start = target == queue.end() ? 0 : static_cast<std::size_t>(target - queue.begin()) + 1;
    for (std::size_t step = 0; step < queue.size(); ++step) {
        const int point = queue[(start + step) % queue.size()];
        if (point != quiz.targetIndex && quiz.points[point].status != PointStatus::Found)
            return point;
    }
    return noPoint;
}

void replaceFoundReviewTarget(QuizProgress& quiz)
{
    if (quiz.points[quiz.targetIndex].status != PointStatus::Found)
        return;
    const int next = nextQueuedPoint(quiz);
    if (next != noPoint)
        quiz.targetIndex = next;
    clearMissesAndHint(quiz);
}

// "Pomin" takes another point: the next one of a review, or any other at random.
void askAnotherPoint(QuizProgress& quiz)
{
    if (quiz.reviewing) {
        const int next = nextQueuedPoint(quiz);
        if (next != noPoint)
            quiz.targetIndex = next;
    } else if (pointCount(quiz) > 1) {
        int other = std::rand() % (pointCount(quiz) - 1);
        if (other >= quiz.targetIndex)
            ++other;
        quiz.targetIndex = other;
    }
}

}  // namespace

unsigned quizSeed(const char* seedVariable, unsigned clockSeed)
{
    if (!seedVariable || !std::isdigit(static_cast<unsigned char>(seedVariable[0])))
        return clockSeed;
    errno = 0;
    char* end = nullptr;
    const unsigned long seed = std::strtoul(seedVariable, &end, 10);
    if (*end != '\0' || errno == ERANGE || seed > std::numeric_limits<unsigned>::max())
        return clockSeed;
    return static_cast<unsigned>(seed);
}

int randomPointIndex(int pointCount)
{
    return pointCount > 0 ? std::rand() % pointCount : noPoint;
}

void askNewTarget(QuizProgress& quiz)
{
    if (quiz.reviewing)
        quiz.targetIndex = quiz.reviewQueue.empty() ? noPoint : quiz.reviewQueue.front();
    else
        quiz.targetIndex = randomPointIndex(pointCount(quiz));
    clearMissesAndHint(quiz);
}

void pickNextTarget(QuizProgress& quiz)
{
    if (!hasTarget(quiz))
        return;
    if (quiz.foundCount != quizSize(quiz)) {
        if (quiz.reviewing)
            replaceFoundReviewTarget(quiz);
        else
            replaceFoundTarget(quiz);
    }
    if (quiz.foundCount == quizSize(quiz))
        clearMissesAndHint(quiz);
}

void skipTarget(QuizProgress& quiz)
{
    if (!hasTarget(quiz) || quizComplete(quiz))
        return;
    if (targetAsked(quiz) && quiz.missCount > 0)
        rememberTargetOutcome(quiz, false);
    quiz.points[quiz.targetIndex].status = PointStatus::Open;
    askAnotherPoint(quiz);
    clearMissesAndHint(quiz);
}
