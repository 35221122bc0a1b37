#include "quiz/quiz_results.h"

#include "quiz/quiz_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::optional<QuizResult> takeFinishedQuiz(QuizProgress& run, Mode mode)
{
    if (!quizComplete(run) || run.resultTaken || !resultModeName(mode))
        return std::nullopt;
    run.resultTaken = true;
    const long seconds = static_cast<long>(std::floor(std::max(0.0, run.clock.seconds - run.startSeconds)));
    return QuizResult{formatDateTime(run.clock.wallTime),
                      run.mapName,
                      mode,
                      formatNumber(run.score / run.pointCount * 100),
                      seconds,
                      run.pointCount};
}

std::string formatDuration(long seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", seconds / 60, seconds % 60);
    return text;
}

std::string endNote(long seconds, const std::string& bestPercentage)
{
    return "Czas: " + formatDuration(seconds) + "   Najlepszy wynik: " + bestPercentage + "%";
}

std::optional<QuizResult> recordFinishedQuiz(QuizProgress& run, Mode mode, const DataFolder& data)
{
    const std::optional<QuizResult> result = takeFinishedQuiz(run, mode);
    if (!result)
        return std::nullopt;
    std::vector<QuizResult> results = readResultsFile(data);
    appendResult(data, *result);
    results.push_back(*result);
    run.endNote = endNote(result->seconds, bestPercentage(results, result->mapName, mode).value_or(result->percentage));
    return result;
}
