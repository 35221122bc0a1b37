#include "quiz/quiz_results.h"

#include "quiz/quiz_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::optional<QuizResult> takeFinishedQuiz(QuizProgress& quiz, Mode mode)
{
    const std::optional<std::string> modeName = resultModeName(mode);
    if (!quizComplete(quiz) || quiz.resultTaken || !modeName)
        return std::nullopt;
    quiz.resultTaken = true;
    const long seconds = static_cast<long>(std::floor(std::max(0.0, quiz.clock.seconds - quiz.startSeconds)));
    return QuizResult{formatDateTime(quiz.clock.wallTime),
                      quiz.mapName,
                      *modeName,
                      formatNumber(quiz.score / pointCount(quiz) * 100),
                      seconds,
                      pointCount(quiz)};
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

std::optional<QuizResult> finishQuiz(QuizProgress& quiz, Mode mode, std::vector<QuizResult>& results)
{
    const std::optional<QuizResult> result = takeFinishedQuiz(quiz, mode);
    if (!result)
        return std::nullopt;
    results.push_back(*result);
    quiz.endNote = endNote(result->seconds, bestPercentage(results, result->mapName, result->mode).value_or(result->percentage));
    return result;
}
