#pragma once
// The quiz screen's two windows and what the frame loop asks of them: geometry, showing and hiding the
// menu window, and docking it to the map window.

#include "shared/program_state.h"
#include "shared/resources.h"
#include "shared/window_requests.h"

#include <SFML/Graphics/RenderWindow.hpp>

class QuizWindows {
public:
    // Creates the map window at the map image's size and the hidden menu window at its design size, each
    // with its icon (decoded after the map window has appeared, in the first run only). Neither has a
    // frame-rate limit: the frame loop paces itself, also through frames that display nothing.
    QuizWindows(sf::Vector2i mapImageSize, Resources& resources);

    sf::RenderWindow mapWindow;
    sf::RenderWindow menuWindow;

    // The map window's size, scale and client-area origin.
    void refreshMapGeometry(MapWindowGeometry& map);
    // The menu window's size and scale.
    void refreshMenuGeometry(MenuWindowGeometry& menu);

    void apply(const WindowRequests& requests);
    void dockMenu(int mapClientWidth);
    // Before the first frame: the window sizes the previous run saved (0 or less: the design or image size).
    void restoreSavedSizes(const MapWindowGeometry& map, const MenuWindowGeometry& menu);

private:
    void applyMenuChange(MenuWindowChange change);

    sf::Vector2i m_mapFrameInset;  // client-area origin minus frame position, last measured
};
