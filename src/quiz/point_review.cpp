#include "quiz/point_review.h"

void rememberTargetOutcome(QuizProgress& run, bool firstTry)
{
    if (!hasTarget(run))
        return;
    PointRecord& record = run.pointMemory[run.pointNames[run.targetIndex]];
    record = afterAnswer(record, firstTry, dayNumber(run.clock.wallTime));
    run.memoryChanged = true;
}

void loadPointMemory(QuizProgress& run, const DataFolder& data)
{
    run.pointMemory = recordsOfPoints(readMemoryFile(data)[run.mapName], run.pointNames);
}

void setReviewing(QuizProgress& run, bool reviewing)
{
    run.reviewing = reviewing;
    run.reviewQueue.clear();
    if (reviewing)
        run.reviewQueue = reviewOrder(run.pointNames, run.pointMemory, dayNumber(run.clock.wallTime));
}

void saveChangedPointMemory(QuizProgress& run, const DataFolder& data)
{
    if (!run.memoryChanged)
        return;
    run.memoryChanged = false;
    replaceMapRecords(data, run.mapName, run.pointMemory);
}
