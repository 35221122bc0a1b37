#include "quiz/quiz_tick.h"

#include "quiz/quiz_results.h"
#include "quiz/scoring.h"
#include "quiz/target_draw.h"

void startQuizTick(QuizProgress& quiz)
{
    if (quiz.crossFrames > 0)
        quiz.crossFrames -= 1;
    tickNotice(quiz.wrongClickName);
}

std::optional<QuizResult> updateQuizAfterEvents(QuizProgress& quiz, Mode mode, FrameFlags& frame,
                                                std::vector<QuizResult>& results)
{
    tickClickCooldown(quiz);
    const std::optional<QuizResult> finished = finishQuiz(quiz, mode, results);
    checkQuizEnd(quiz);
    pickNextTarget(quiz);
    if (const ModeRules* rules = modeRules(mode); rules && rules->showTarget)
        rules->showTarget(quiz);
    quiz.targetShown = quiz.targetIndex;
    frame.menuToggledThisFrame = false;
    return finished;
}
