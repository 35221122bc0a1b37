/*
 * Feeds keyboard events into the typed answer and checks it on Return. Events from the map window
 * and from the menu window meet in typeIntoAnswer, and both routes then call showHardQuizTarget,
 * so the marked point and the prompt follow the changed answer or the next target.
 */
#include "quiz/hard_quiz.h"

#include "quiz/mode_start.h"
#include "quiz/scoring.h"
#include "shared/name_keyboard.h"
#include "shared/point_names.h"

namespace {

constexpr int crossFramesAfterMiss = 30;
constexpr int missesBeforeHint = 2;

void markTarget(QuizProgress& quiz)
{
    // Only an open point is marked; one with any other status keeps it, so calling this on each
    // event does no harm.
    if (hasTarget(quiz) && quiz.points[quiz.targetIndex].status == PointStatus::Open)
        quiz.points[quiz.targetIndex].status = PointStatus::Marked;
}

void typeIntoAnswer(QuizProgress& quiz, const sf::Event& event, const InputSnapshot& input)
{
    if (typeIntoName(event, input, {quiz.typedAnswer, quiz.answerLetterKeyJustTyped}) == NameKeyResult::Enter)
        checkTypedAnswer(quiz);
}

}  // namespace

void checkTypedAnswer(QuizProgress& quiz)
{
    if (!answerCounts(quiz))
        return;
    if (answerMatches(quiz.typedAnswer, quiz.points[quiz.targetIndex].name)) {
        // Only a right answer is cleared here; a wrong one is left in the entry for the user to
        // correct.
        quiz.typedAnswer.clear();
        acceptCorrectAnswer(quiz);
    } else {
        quiz.missCount += 1;
        quiz.crossFrames = crossFramesAfterMiss;
    }
    // The hint is written when the count stands at exactly 2; a third miss leaves the text as it
    // is.
    if (quiz.missCount == missesBeforeHint)
        quiz.hintText = shownName(quiz.points[quiz.targetIndex].name);
}

void handleHardQuizEvent(QuizProgress& quiz, EntryField& entryField, const sf::Event& event,
                         const InputSnapshot& input)
{
    refreshModeLabel(quiz, Mode::HardQuiz);
    // The answer claims the keys only when no field has them, so a scale entry in progress is not
    // cut off.
    if (entryField == EntryField::None)
        entryField = EntryField::Answer;
    if (entryField == EntryField::Answer)
        typeIntoAnswer(quiz, event, input);
    showHardQuizTarget(quiz);
}

void typeMenuKeyIntoAnswer(QuizProgress& quiz, Mode mode, EntryField& entryField, const sf::Event& event,
                           const InputSnapshot& input)
{
    const bool typing = event.type == sf::Event::KeyPressed || event.type == sf::Event::TextEntered;
    const bool answerFree = entryField == EntryField::None || entryField == EntryField::Answer;
    // Other events must leave before entryField is set, or a mere mouse move over the menu would
    // claim the keys for the answer.
    if (mode != Mode::HardQuiz || !typing || !answerFree)
        return;
    entryField = EntryField::Answer;
    typeIntoAnswer(quiz, event, input);
    showHardQuizTarget(quiz);
}

void showHardQuizTarget(QuizProgress& quiz)
{
    markTarget(quiz);
    quiz.promptPrefix = hardPromptPrefix;
    // Without a target, or once the quiz is complete, the prompt text stays although the prefix
    // has been set.
    if (hasTarget(quiz) && !quizComplete(quiz))
        quiz.promptText = quiz.promptPrefix + quiz.typedAnswer;
}
