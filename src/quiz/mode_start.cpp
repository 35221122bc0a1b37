#include "quiz/mode_start.h"

#include "quiz/point_review.h"
#include "quiz/quiz_texts.h"
#include "quiz/scoring.h"
#include "quiz/target_draw.h"
#include "shared/design.h"

namespace {

void applyModeChanges(QuizProgress& run, Mode mode)
{
    switch (mode) {
    case Mode::EasyQuiz:
        run.promptPrefix = easyPromptPrefix;
        run.scoreText = scoreLine(0.0, run.pointCount, 0);
        break;
    case Mode::Learning:
        run.promptText.clear();
        break;
    case Mode::HardQuiz:
        run.promptPrefix = hardPromptPrefix;
        run.promptText = run.promptPrefix;
        run.shownPoint = noPoint;
        run.scoreText = scoreLine(0.0, run.pointCount, 0);
        break;
    case Mode::Review:
        run.promptPrefix = easyPromptPrefix;
        run.scoreText = scoreLine(0.0, quizSize(run), 0);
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
