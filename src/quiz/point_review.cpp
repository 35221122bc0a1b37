#include "quiz/point_review.h"

void rememberTargetOutcome(QuizProgress& run, bool firstTry)
{
    if (!hasTarget(run))
        return;
    PointRecord& record = run.pointMemory[run.pointNames[run.targetIndex]];
    record = afterAnswer(record, firstTry, dayNumber(run.clock.wallTime));
    run.memoryChanged = true;
}

void loadPointMemory(QuizProgress& run, const std::string& path)
{
    run.pointMemory = recordsOfPoints(readMemoryFile(path)[run.mapName], run.pointNames);
}

void setReviewing(QuizProgress& run, bool reviewing)
{
    run.reviewing = reviewing;
    run.reviewQueue.clear();
    if (reviewing)
        run.reviewQueue = reviewOrder(run.pointNames, run.pointMemory, dayNumber(run.clock.wallTime));
}

void saveChangedPointMemory(QuizProgress& run, const std::string& path)
{
    if (!run.memoryChanged)
        return;
    run.memoryChanged = false;
    replaceMapRecords(run.mapName, run.pointMemory, path);
}
