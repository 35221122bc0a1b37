#include "quiz/target_draw.h"

#include "quiz/point_review.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool anyPointNotFound(const QuizProgress& run)
{
    return std::any_of(run.pointStatus.begin(), run.pointStatus.end(),
                       [](int status) { return status != pointFound; });
}

int firstPointNotFound(const QuizProgress& run)
{
    const auto it = std::find_if(run.pointStatus.begin(), run.pointStatus.end(),
                                 [](int status) { return status != pointFound; });
    return static_cast<int>(it - run.pointStatus.begin());
}

void clearMissesAndHint(QuizProgress& run)
{
    run.missCount = 0;
    run.hintText.clear();
}

// Random draws until a point that is not found comes up. The draw is capped so that it ends even if the
// generator kept avoiding the last open points; the cap is far beyond what any map needs.
void replaceFoundTarget(QuizProgress& run)
{
    if (!anyPointNotFound(run))
        return;
    const long maxDraws = 64L * run.pointCount + 64;
    for (long draws = 0; run.pointStatus[run.targetIndex] == pointFound; ++draws) {
        run.targetIndex = draws < maxDraws ? std::rand() % run.pointCount : firstPointNotFound(run);
        clearMissesAndHint(run);
    }
}

// A review asks its queue in order: the next point after the target, coming round to the start, that is
// neither found nor the target itself; noPoint when there is none.
int nextQueuedPoint(const QuizProgress& run)
{
    const std::vector<int>& queue = run.reviewQueue;
    const auto target = std::find(queue.begin(), queue.end(), run.targetIndex);
    const std::size_t start = target == queue.end() ? 0 : static_cast<std::size_t>(target - queue.begin()) + 1;
    for (std::size_t step = 0; step < queue.size(); ++step) {
        const int point = queue[(start + step) % queue.size()];
        if (point != run.targetIndex && run.pointStatus[point] != pointFound)
            return point;
    }
    return noPoint;
}

void replaceFoundReviewTarget(QuizProgress& run)
{
    if (run.pointStatus[run.targetIndex] != pointFound)
        return;
    const int next = nextQueuedPoint(run);
    if (next != noPoint)
        run.targetIndex = next;
    clearMissesAndHint(run);
}

// "Pomin" takes another point: the next one of a review, or any other at random.
void askAnotherPoint(QuizProgress& run)
{
    if (run.reviewing) {
        const int next = nextQueuedPoint(run);
        if (next != noPoint)
            run.targetIndex = next;
    } else if (run.pointCount > 1) {
        int other = std::rand() % (run.pointCount - 1);
        if (other >= run.targetIndex)
            ++other;
        run.targetIndex = other;
    }
}

}  // namespace

int randomPointIndex(int pointCount)
{
    return pointCount > 0 ? std::rand() % pointCount : noPoint;
}

void askNewTarget(QuizProgress& run)
{
    if (run.reviewing)
        run.targetIndex = run.reviewQueue.empty() ? noPoint : run.reviewQueue.front();
    else
        run.targetIndex = randomPointIndex(run.pointCount);
    clearMissesAndHint(run);
}

void pickNextTarget(QuizProgress& run)
{
    if (!hasTarget(run))
        return;
    if (run.foundCount != quizSize(run)) {
        if (run.reviewing)
            replaceFoundReviewTarget(run);
        else
            replaceFoundTarget(run);
    }
    if (run.foundCount == quizSize(run))
        clearMissesAndHint(run);
}

void skipTarget(QuizProgress& run)
{
    if (!hasTarget(run) || quizComplete(run))
        return;
    if (targetAsked(run) && run.missCount > 0)
        rememberTargetOutcome(run, false);
    run.pointStatus[run.targetIndex] = pointOpen;
    askAnotherPoint(run);
    clearMissesAndHint(run);
}
