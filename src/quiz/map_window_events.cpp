#include "quiz/map_window_events.h"

#include "app/globals.h"
#include "menu/menu_visibility.h"
#include "quiz/easy_quiz.h"
#include "quiz/hard_quiz.h"
#include "quiz/hit_test.h"
#include "quiz/learning_mode.h"
#include "quiz/mode_start.h"

namespace {

void handleModeEvent(QuizRun& run, const QuizLayout& layout, const sf::Event& event, const InputSnapshot& input)
{
    if (tryb == easyQuizMode)
        handleEasyQuizEvent(run, layout, event, input);
    else if (tryb == learningMode)
        handleLearningModeEvent(run, layout, event, input);
    else if (tryb == hardQuizMode)
        handleHardQuizEvent(run, layout, event, input);
}

}  // namespace

bool endsQuizScreen(const sf::Event& event, const InputSnapshot& input)
{
    const bool escapePressed = event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape;
    return event.type == sf::Event::Closed || escapePressed || input.escape;
}

WindowRequests handleMapWindowEvent(QuizRun& run, const QuizLayout& layout, const sf::Event& event,
                                    const InputSnapshot& input)
{
    WindowRequests requests;
    if (event.type == sf::Event::MouseButtonPressed)
        requests.menuChange = pressMenuToggle(run, layout, toMapImage(input.mouse));
    requests.closeWindows = endsQuizScreen(event, input);
    handleModeEvent(run, layout, event, input);
    return requests;
}
