#include "quiz/hard_quiz.h"

#include "quiz/mode_start.h"
#include "quiz/scoring.h"
#include "shared/name_keyboard.h"

namespace {

constexpr int crossFramesAfterMiss = 30;
constexpr int missesBeforeHint = 2;

void markTarget(QuizProgress& run)
{
    if (hasTarget(run) && run.pointStatus[run.targetIndex] == pointOpen)
        run.pointStatus[run.targetIndex] = pointMarked;
}

void typeKey(QuizProgress& run, const sf::Event::KeyEvent& key, const InputSnapshot& input)
{
    if (typeNameKey(key, input, run.typedAnswer) == NameKeyResult::Enter)
        checkTypedAnswer(run);
}

}  // namespace

void checkTypedAnswer(QuizProgress& run)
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

void handleHardQuizEvent(QuizProgress& quiz, EntryField& entryField, const sf::Event& event,
                         const InputSnapshot& input)
{
    refreshModeLabel(quiz, Mode::HardQuiz);
    if (entryField == EntryField::None)
        entryField = EntryField::Answer;
    markTarget(quiz);
    quiz.promptPrefix = hardPromptPrefix;
    if (event.type == sf::Event::KeyPressed && entryField == EntryField::Answer)
        typeKey(quiz, event.key, input);
    if (hasTarget(quiz) && !quizComplete(quiz))
        quiz.promptText = quiz.promptPrefix + quiz.typedAnswer;
}
