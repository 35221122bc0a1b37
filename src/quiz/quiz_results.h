#pragma once
// Recording a finished easy or hard quiz in the results file, once per completion, and the end message's
// second line with its time and the best result so far.

#include "library/results_file.h"
#include "quiz/quiz_state.h"

#include <optional>
#include <string>

// The result of a quiz that has just been completed in a mode that keeps results; afterwards nullopt
// until the quiz is started or restarted and completed again.
std::optional<QuizResult> takeFinishedQuiz(QuizProgress& quiz, Mode mode);

// "1:23": minutes and seconds.
std::string formatDuration(long seconds);

// "Czas: 1:23   Najlepszy wynik: 100%".
std::string endNote(long seconds, const std::string& bestPercentage);

// Appends the finished quiz's result to the results file and sets the end note; does nothing while no
// quiz has just been completed. The best result counts this one even when the file could not be written.
// Returns the result recorded.
std::optional<QuizResult> recordFinishedQuiz(QuizProgress& quiz, Mode mode, const std::string& resultsPath = resultsFilePath);
