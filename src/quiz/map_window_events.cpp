#include "quiz/map_window_events.h"

#include "quiz/menu_toggle.h"
#include "quiz/quiz_modes.h"
#include "quiz/zoom_hint.h"
#include "shared/hit_test.h"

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
    // A press that toggled the menu starts no drag.
    const bool dragStarted =
        requests.menuChange == MenuWindowChange::None && handleMapViewEvent(state.mapView, scale, event);
    dropZoomHintOnceZoomed(state.quiz, state.mapView.view);
    if (dragStarted)
        return requests;
    if (const ModeRules* rules = modeRules(state.choices.mode))
        rules->handleEvent(state, MapOnWindow{scale, state.mapView.view}, event, input);
    return requests;
}
