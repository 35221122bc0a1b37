#include "menu/controls_buttons.h"

#include "quiz/mode_start.h"
#include "quiz/target_draw.h"

namespace {

bool startsMode(const QuizProgress& quiz, Mode currentMode, const sf::FloatRect& modeButton, bool onRestart,
                Mode mode, sf::Vector2f press)
{
    const bool hit = modeButton.contains(press) || (onRestart && currentMode == mode);
    return hit && quiz.clickCooldown == 0;
}

}  // namespace

void pressControlsButtons(QuizProgress& quiz, Mode& mode, EntryField& entryField, bool& menuButtonHit,
                          const MenuLayout& layout, sf::Vector2f press)
{
    const bool onRestart = layout.restartButton.contains(press);
    const std::pair<const sf::FloatRect&, Mode> modeButtons[] = {
        {layout.learnButton, Mode::Learning}, {layout.hardButton, Mode::HardQuiz}, {layout.easyButton, Mode::EasyQuiz},
        {layout.reviewButton, Mode::Review}};
    for (const auto& [button, buttonMode] : modeButtons)
        if (startsMode(quiz, mode, button, onRestart, buttonMode, press)) {
            startMode(quiz, mode, entryField, buttonMode);
            menuButtonHit = true;
            return;
        }
    if (layout.skipButton.contains(press)) {
        skipTarget(quiz);
        menuButtonHit = true;
        return;
    }
    menuButtonHit = onRestart;
}
