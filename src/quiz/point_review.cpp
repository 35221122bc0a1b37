#include "quiz/point_review.h"

void rememberTargetOutcome(QuizProgress& quiz, bool firstTry)
{
    if (!hasTarget(quiz))
        return;
    const std::string& name = quiz.points[quiz.targetIndex].name;
    PointRecord& record = quiz.pointMemory[name];
    record = afterAnswer(record, firstTry, dayNumber(quiz.clock.wallTime));
    quiz.unsavedRecords.insert(name);
    quiz.memoryChanged = true;
}

void loadPointMemory(QuizProgress& quiz, const MapRecords& mapRecords)
{
    quiz.pointMemory = recordsOfPoints(mapRecords, pointNames(quiz));
}

void setReviewing(QuizProgress& quiz, bool reviewing)
{
    quiz.reviewing = reviewing;
    quiz.reviewQueue.clear();
    if (reviewing)
        quiz.reviewQueue = reviewOrder(pointNames(quiz), quiz.pointMemory, dayNumber(quiz.clock.wallTime));
}

void saveChangedPointMemory(QuizProgress& quiz, const DataFolder& data)
{
    if (!quiz.memoryChanged)
        return;
    quiz.memoryChanged = false;  // a failed save is tried again at the next answer, not at every tick
    MapRecords changed;
    for (const std::string& name : quiz.unsavedRecords)
        changed.insert(*quiz.pointMemory.find(name));
    if (journalRecords(data, quiz.mapName, changed))
        quiz.unsavedRecords.clear();
}
