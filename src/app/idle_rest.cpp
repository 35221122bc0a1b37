#include "app/idle_rest.h"

#include <algorithm>

bool quizScreenAnimates(const QuizProgress& quiz, const MenuRun& menu, EntryField entryField)
{
    const bool countingDown =
        quiz.crossFrames > 0 || quiz.clickCooldown > 0 || menu.chooserCooldown > 0 || menu.notice.ticksLeft > 0;
    const bool blinking = entryField != EntryField::None ||
                          std::find(quiz.pointStatus.begin(), quiz.pointStatus.end(), pointMarked) != quiz.pointStatus.end();
    return countingDown || blinking;
}
