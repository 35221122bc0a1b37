#include "quiz/map_window_events.h"

#include "quiz/easy_quiz.h"
#include "quiz/hard_quiz.h"
#include "quiz/learning_mode.h"
#include "quiz/menu_toggle.h"
#include "shared/hit_test.h"

namespace {

void handleModeEvent(const MapWindowState& state, sf::Vector2f scale, const sf::Event& event, const InputSnapshot& input)
{
    switch (state.choices.mode) {
    case Mode::EasyQuiz:
        handleEasyQuizEvent(state.quiz, state.frame, scale, event, input);
        break;
    case Mode::Learning:
        handleLearningModeEvent(state.quiz, scale, event, input);
        break;
    case Mode::HardQuiz:
        handleHardQuizEvent(state.quiz, state.entryField, event, input);
        break;
    case Mode::Review:
        handleReviewEvent(state.quiz, state.frame, scale, event, input);
        break;
    }
}

}  // namespace

bool endsQuizScreen(const sf::Event& event, const InputSnapshot& input)
{
    const bool escapePressed = event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape;
    return event.type == sf::Event::Closed || escapePressed || input.escape;
}

WindowRequests handleMapWindowEvent(const MapWindowState& state, const MapLayout& layout, sf::Vector2f scale,
                                    const sf::Event& event, const InputSnapshot& input)
{
    WindowRequests requests;
    if (state.frame.fileDialogOpen)
        return requests;
    if (event.type == sf::Event::MouseButtonPressed)
        requests.menuChange = pressMenuToggle(state.choices.menuShown, state.frame, state.quiz.clickCooldown, layout,
                                              toDesign(input.mouse, scale));
    requests.closeWindows = endsQuizScreen(event, input);
    handleModeEvent(state, scale, event, input);
    return requests;
}
