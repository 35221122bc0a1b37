#include "quiz/mode_start.h"

#include "quiz/point_review.h"
#include "quiz/quiz_texts.h"
#include "quiz/scoring.h"
#include "quiz/target_draw.h"
#include "shared/design.h"

namespace {

void applyModeChanges(QuizProgress& quiz, const ModeRules& rules)
{
    if (rules.promptPrefix)
        quiz.promptPrefix = rules.promptPrefix;
    if (rules.scored)
        quiz.scoreText = scoreLine(0.0, quizSize(quiz), 0);
    if (rules.prepareTexts)
        rules.prepareTexts(quiz);
}

bool asksDuePoints(Mode mode)
{
    const ModeRules* rules = modeRules(mode);
    return rules && rules->asksDuePoints;
}

}  // namespace

void startMode(QuizProgress& quiz, Mode& mode, EntryField& entryField, Mode started)
{
    setReviewing(quiz, asksDuePoints(started));
    if (const ModeRules* rules = modeRules(started))
        applyModeChanges(quiz, *rules);
    resetQuizProgress(quiz);
    mode = started;
    quiz.modeTitle = modeLabel(started);
    entryField = EntryField::None;
    quiz.clickCooldown = cooldownAfterMenuStart;
    askNewTarget(quiz);
}

void startSavedMode(QuizProgress& quiz, Mode mode)
{
    if (!asksDuePoints(mode))
        return;
    setReviewing(quiz, true);
    quiz.scoreText = scoreLine(0.0, quizSize(quiz), 0);
    askNewTarget(quiz);
}

void refreshModeLabel(QuizProgress& quiz, Mode mode)
{
    quiz.modeTitle = modeLabel(mode);
}
