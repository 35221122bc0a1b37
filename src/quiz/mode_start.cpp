#include "quiz/mode_start.h"

#include "quiz/point_review.h"
#include "quiz/quiz_texts.h"
#include "quiz/scoring.h"
#include "quiz/target_draw.h"
#include "shared/design.h"

namespace {

void applyModeChanges(QuizProgress& quiz, Mode mode)
{
    switch (mode) {
    case Mode::EasyQuiz:
        quiz.promptPrefix = easyPromptPrefix;
        quiz.scoreText = scoreLine(0.0, quiz.pointCount, 0);
        break;
    case Mode::Learning:
        quiz.promptText.clear();
        break;
    case Mode::HardQuiz:
        quiz.promptPrefix = hardPromptPrefix;
        quiz.promptText = quiz.promptPrefix;
        quiz.shownPoint = noPoint;
        quiz.scoreText = scoreLine(0.0, quiz.pointCount, 0);
        break;
    case Mode::Review:
        quiz.promptPrefix = easyPromptPrefix;
        quiz.scoreText = scoreLine(0.0, quizSize(quiz), 0);
        break;
    }
}

}  // namespace

void startMode(QuizProgress& quiz, Mode& mode, EntryField& entryField, Mode started)
{
    setReviewing(quiz, started == Mode::Review);
    applyModeChanges(quiz, started);
    resetQuizProgress(quiz);
    mode = started;
    quiz.modeTitle = modeLabel(started);
    entryField = EntryField::None;
    quiz.clickCooldown = cooldownAfterMenuStart;
    askNewTarget(quiz);
}

void startSavedMode(QuizProgress& quiz, Mode mode)
{
    if (mode != Mode::Review)
        return;
    setReviewing(quiz, true);
    quiz.scoreText = scoreLine(0.0, quizSize(quiz), 0);
    askNewTarget(quiz);
}

void refreshModeLabel(QuizProgress& quiz, Mode mode)
{
    quiz.modeTitle = modeLabel(mode);
}
