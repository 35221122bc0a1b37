#include "quiz/hard_quiz.h"

#include "quiz/mode_start.h"
#include "quiz/scoring.h"
#include "shared/name_keyboard.h"

namespace {

constexpr int crossFramesAfterMiss = 30;
constexpr int missesBeforeHint = 2;

void markTarget(QuizProgress& quiz)
{
    if (hasTarget(quiz) && quiz.points[quiz.targetIndex].status == PointStatus::Open)
        quiz.points[quiz.targetIndex].status = PointStatus::Marked;
}

void typeKey(QuizProgress& quiz, const sf::Event::KeyEvent& key, const InputSnapshot& input)
{
    if (typeNameKey(key, input, quiz.typedAnswer) == NameKeyResult::Enter)
        checkTypedAnswer(quiz);
}

}  // namespace

void checkTypedAnswer(QuizProgress& quiz)
{
    if (!targetAsked(quiz))
        return;
    if (quiz.typedAnswer == quiz.points[quiz.targetIndex].name) {
        quiz.typedAnswer.clear();
        acceptCorrectAnswer(quiz);
    } else {
        quiz.missCount += 1;
        quiz.crossFrames = crossFramesAfterMiss;
    }
    if (quiz.missCount == missesBeforeHint)
        quiz.hintText = quiz.points[quiz.targetIndex].name;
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
