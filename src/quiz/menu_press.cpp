#include "quiz/menu_press.h"

#include "app/globals.h"
#include "quiz/mode_start.h"
#include "quiz/target_draw.h"

namespace {

bool startsMode(const QuizRun& run, const sf::FloatRect& modeButton, bool onRestart, int mode, sf::Vector2f press)
{
    const bool hit = modeButton.contains(press) || (onRestart && tryb == mode);
    return hit && run.clickCooldown == 0;
}

}  // namespace

void pressControlsButtons(QuizRun& run, const QuizLayout& layout, sf::Vector2f press)
{
    const bool onRestart = layout.restartButton.contains(press);
    if (startsMode(run, layout.learnButton, onRestart, learningMode, press))
        startMode(run, learningMode);
    else if (startsMode(run, layout.hardButton, onRestart, hardQuizMode, press))
        startMode(run, hardQuizMode);
    else if (startsMode(run, layout.easyButton, onRestart, easyQuizMode, press))
        startMode(run, easyQuizMode);
    else if (layout.skipButton.contains(press))
        skipTarget(run);
    else
        run.menuButtonHit = onRestart;
}
