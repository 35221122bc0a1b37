#pragma once
// The result of a finished easy or hard quiz, taken once per completion for the results file, and the end
// message's second line with its time and the best result so far.

#include "library/results_file.h"
#include "quiz/quiz_modes.h"
#include "quiz/quiz_state.h"

#include <optional>
#include <string>
#include <vector>

// The result of a quiz that has just been completed in a mode that keeps results; afterwards nullopt
// until the quiz is started or restarted and completed again.
std::optional<QuizResult> takeFinishedQuiz(QuizProgress& quiz, Mode mode);

// "1:23": minutes and seconds.
std::string formatDuration(long seconds);

// "Czas: 1:23   Najlepszy wynik: 100%".
std::string endNote(long seconds, const std::string& bestPercentage);

// Takes the result of a quiz just completed, adds it to `results` (the results file's lines as known) and
// sets the end note with the best result so far, this one counted. Nullopt, changing nothing, while no quiz
// has just been completed.
std::optional<QuizResult> finishQuiz(QuizProgress& quiz, Mode mode, std::vector<QuizResult>& results);
