#include "quiz/point_review.h"

void rememberTargetOutcome(QuizProgress& quiz, bool firstTry)
{
    if (!hasTarget(quiz))
        return;
    PointRecord& record = quiz.pointMemory[quiz.points[quiz.targetIndex].name];
    record = afterAnswer(record, firstTry, dayNumber(quiz.clock.wallTime));
    quiz.memoryChanged = true;
}

void loadPointMemory(QuizProgress& quiz, const DataFolder& data)
{
    quiz.pointMemory = recordsOfPoints(readMemoryFile(data)[quiz.mapName], pointNames(quiz));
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
    quiz.memoryChanged = false;
    replaceMapRecords(data, quiz.mapName, quiz.pointMemory);
}
