#include "quiz/point_review.h"

void rememberTargetOutcome(QuizProgress& quiz, bool firstTry)
{
    if (!hasTarget(quiz))
        return;
    const std::string& name = quiz.points[quiz.targetIndex].name;
    PointRecord& record = quiz.pointMemory[name];
    record = afterAnswer(record, firstTry, dayNumber(quiz.clock.wallTime));
    quiz.unsavedRecords.insert(name);
}

std::string nothingToReviewMessage(std::optional<int> daysToNextDue)
{
    const std::string nothing = "Nic do powtorki";
    if (!daysToNextDue || *daysToNextDue <= 0)
        return nothing;
    if (*daysToNextDue == 1)
        return nothing + ". Nastepna powtorka jutro";
    return nothing + ". Nastepna powtorka za " + std::to_string(*daysToNextDue) + " dni";
}

std::string nothingToReviewMessage(const QuizProgress& quiz)
{
    const std::optional<int> due = firstDueDay(quiz.pointMemory);
    if (!due)
        return nothingToReviewMessage(std::nullopt);
    return nothingToReviewMessage(*due - dayNumber(quiz.clock.wallTime));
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

MapRecords takeChangedRecords(QuizProgress& quiz)
{
    MapRecords changed;
    for (const std::string& name : quiz.unsavedRecords)
        changed.insert(*quiz.pointMemory.find(name));
    quiz.unsavedRecords.clear();
    return changed;
}
