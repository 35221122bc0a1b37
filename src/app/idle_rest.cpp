#include "app/idle_rest.h"

bool quizScreenAnimates(const QuizProgress& quiz, const MenuRun& menu, EntryField entryField)
{
    const bool countingDown =
        quiz.crossFrames > 0 || quiz.clickCooldown > 0 || menu.chooserCooldown > 0 || menu.notice.ticksLeft > 0 ||
        quiz.wrongClickName.ticksLeft > 0 || menu.binConfirmation.markedRow.has_value();
    const bool blinking = entryField != EntryField::None || anyPointMarked(quiz);
    return countingDown || blinking;
}
