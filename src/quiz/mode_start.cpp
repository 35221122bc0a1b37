#include "quiz/mode_start.h"

#include "app/globals.h"
#include "quiz/quiz_texts.h"
#include "quiz/scoring.h"
#include "quiz/target_draw.h"

namespace {

constexpr int cooldownAfterMenuStart = 10;

void applyModeChanges(QuizRun& run, int mode)
{
    switch (mode) {
    case easyQuizMode:
        run.promptPrefix = easyPromptPrefix;
        run.scoreText = scoreLine(0.0, run.pointCount, 0);
        break;
    case learningMode:
        run.promptText.clear();
        break;
    case hardQuizMode:
        run.promptPrefix = hardPromptPrefix;
        run.promptText = run.promptPrefix;
        run.shownPoint = noPoint;
        run.scoreText = scoreLine(0.0, run.pointCount, 0);
        break;
    }
}

}  // namespace

void startMode(QuizRun& run, int mode)
{
    applyModeChanges(run, mode);
    resetQuizProgress(run);
    tryb = mode;
    run.modeTitle = modeLabel(mode);
    run.entryField = noEntryField;
    run.clickCooldown = cooldownAfterMenuStart;
    askNewTarget(run);
    run.menuButtonHit = true;
}

void refreshModeLabel(QuizRun& run)
{
    run.modeTitle = modeLabel(tryb);
}

bool restartAreaPressed(const QuizRun& run, const QuizLayout& layout, sf::Vector2f mapPoint)
{
    return run.clickCooldown == 0 && layout.restartButton.contains(mapPoint);
}
