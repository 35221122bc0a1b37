#include "quiz/target_draw.h"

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

}  // namespace

int randomPointIndex(int pointCount)
{
    return pointCount > 0 ? std::rand() % pointCount : noPoint;
}

void askNewTarget(QuizProgress& run)
{
    run.targetIndex = randomPointIndex(run.pointCount);
    clearMissesAndHint(run);
}

void drawTarget(QuizProgress& run)
{
    if (!hasTarget(run))
        return;
    if (run.foundCount != run.pointCount)
        replaceFoundTarget(run);
    if (run.foundCount == run.pointCount)
        clearMissesAndHint(run);
}

void skipTarget(QuizProgress& run)
{
    if (!hasTarget(run) || quizComplete(run))
        return;
    run.pointStatus[run.targetIndex] = pointOpen;
    if (run.pointCount > 1) {
        int other = std::rand() % (run.pointCount - 1);
        if (other >= run.targetIndex)
            ++other;
        run.targetIndex = other;
    }
    clearMissesAndHint(run);
}
