#include "quiz/hard_quiz.h"

#include "quiz/mode_start.h"
#include "quiz/quiz_texts.h"
#include "quiz/scoring.h"
#include "quiz/target_draw.h"
#include "shared/design.h"
#include "shared/hit_test.h"
#include "shared/name_keyboard.h"

namespace {

constexpr int crossFramesAfterMiss = 30;
constexpr int missesBeforeHint = 2;

void markTarget(QuizProgress& run)
{
    if (hasTarget(run) && run.pointStatus[run.targetIndex] == pointOpen)
        run.pointStatus[run.targetIndex] = pointMarked;
}

void restartHardQuiz(QuizProgress& run)
{
    resetQuizProgress(run);
    run.shownPoint = noPoint;
    run.scoreText = scoreLine(run.score, quizSize(run), run.foundCount);
    run.clickCooldown = cooldownAfterRestart;
    askNewTarget(run);
    markTarget(run);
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

void handleHardQuizEvent(QuizProgress& quiz, EntryField& entryField, const MapLayout& layout, sf::Vector2f scale,
                         const sf::Event& event, const InputSnapshot& input)
{
    refreshModeLabel(quiz, Mode::HardQuiz);
    if (entryField == EntryField::None)
        entryField = EntryField::Answer;
    markTarget(quiz);
    quiz.promptPrefix = hardPromptPrefix;
    if (event.type == sf::Event::MouseButtonPressed &&
        restartAreaPressed(quiz, layout.restartArea, toDesign(input.mouse, scale)))
        restartHardQuiz(quiz);
    if (event.type == sf::Event::KeyPressed && entryField == EntryField::Answer)
        typeKey(quiz, event.key, input);
    if (hasTarget(quiz) && !quizComplete(quiz))
        quiz.promptText = quiz.promptPrefix + quiz.typedAnswer;
}
