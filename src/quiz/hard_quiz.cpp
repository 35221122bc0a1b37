#include "quiz/hard_quiz.h"

#include "quiz/hit_test.h"
#include "quiz/mode_start.h"
#include "quiz/name_keyboard.h"
#include "quiz/quiz_texts.h"
#include "quiz/scoring.h"
#include "quiz/target_draw.h"

namespace {

constexpr int cooldownAfterRestart = 20;
constexpr int crossFramesAfterMiss = 30;
constexpr int missesBeforeHint = 2;

void markTarget(QuizRun& run)
{
    if (hasTarget(run) && run.pointStatus[run.targetIndex] == pointOpen)
        run.pointStatus[run.targetIndex] = pointMarked;
}

void restartHardQuiz(QuizRun& run)
{
    resetQuizProgress(run);
    run.shownPoint = noPoint;
    run.scoreText = scoreLine(run.score, run.pointCount, run.foundCount);
    run.clickCooldown = cooldownAfterRestart;
    askNewTarget(run);
    markTarget(run);
}

// Shift is taken from the key event as well as from the keyboard: a quickly typed capital may have its
// Shift released before the event is handled.
void typeKey(QuizRun& run, const sf::Event::KeyEvent& key, const InputSnapshot& input)
{
    const bool shiftHeld = input.shift() || key.shift;
    if (applyNameKey(key.code, shiftHeld, input.leftControl, run.typedAnswer) == NameKeyResult::Enter)
        checkTypedAnswer(run);
}

}  // namespace

void checkTypedAnswer(QuizRun& run)
{
    if (!targetAsked(run))
        return;
    if (run.typedAnswer == run.pointNames[run.targetIndex]) {
        run.typedAnswer.clear();
        acceptCorrectAnswer(run);
    } else {
        run.missCount += 1;
        run.crossFrames = crossFramesAfterMiss;
    }
    if (run.missCount == missesBeforeHint)
        run.hintText = run.pointNames[run.targetIndex];
}

void handleHardQuizEvent(QuizRun& run, const QuizLayout& layout, const sf::Event& event, const InputSnapshot& input)
{
    refreshModeLabel(run);
    if (run.entryField == noEntryField)
        run.entryField = answerEntryField;
    markTarget(run);
    run.promptPrefix = hardPromptPrefix;
    if (event.type == sf::Event::MouseButtonPressed && restartAreaPressed(run, layout, toMapImage(input.mouse)))
        restartHardQuiz(run);
    if (event.type == sf::Event::KeyPressed && run.entryField == answerEntryField)
        typeKey(run, event.key, input);
    if (hasTarget(run) && !quizComplete(run))
        run.promptText = run.promptPrefix + run.typedAnswer;
}
