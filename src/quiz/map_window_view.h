#pragma once
// Draws the map window from the quiz progress: the widgets take the strings and colours the logic holds.

#include "quiz/map_widgets.h"
#include "quiz/quiz_state.h"
#include "shared/map_overview.h"
#include "shared/map_view.h"
#include "shared/text_binding.h"

#include <SFML/Graphics/RenderTarget.hpp>

class MapWindowView {
public:
    explicit MapWindowView(MapWindowWidgets& widgets);

    // Everything below the prompt: the map through `view`, score, hint, the menu toggle, the cross, the
    // markers where the view shows their points, and the overview while zoomed in; the zoomed map smoothed
    // when `smoothMap`.
    void drawLayers(sf::RenderTarget& target, const QuizProgress& quiz, const MapView& view, bool smoothMap,
                    bool menuShown, int blinkMilliseconds);
    void drawPrompt(sf::RenderTarget& target, const std::string& prompt, bool caret);

private:
    void colourMarkers(const QuizProgress& quiz, int blinkMilliseconds);
    void placeMarkers(const QuizProgress& quiz, const MapView& view);
    void drawWrongClickName(sf::RenderTarget& target, const QuizProgress& quiz, const MapView& view);

    MapWindowWidgets& m_widgets;
    TextBinding m_prompt;
    TextBinding m_score;
    TextBinding m_hint;
    TextBinding m_menuToggle;
    TextBinding m_wrongClick;
    MapView m_markersView;  // the view the markers stand in
    MapOverview m_overview;
};
