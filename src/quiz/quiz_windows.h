#pragma once
// The quiz screen's two windows and what the frame loop asks of them: geometry, input snapshots,
// showing and hiding the menu window, and docking it to the map window.

#include "app/input_snapshot.h"
#include "quiz/window_requests.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <string>

class QuizWindows {
public:
    // Creates the map window at the map image's size and the hidden menu window at its design size, each
    // with the icon of its file (decoded after the map window has appeared, in the first run only).
    // Neither has a frame-rate limit: the frame loop paces itself, also through frames that display nothing.
    QuizWindows(const std::string& mapIconPath, const std::string& menuIconPath);

    sf::RenderWindow mapWindow;
    sf::RenderWindow menuWindow;

    // SCREENX, SCREENY, scalex, scaley, scrposx, scrposy from the map window.
    void refreshMapGeometry();
    // SCREENX1, SCREENY1, scalex1, scaley1, scrposx1, scrposy1 from the menu window.
    void refreshMenuGeometry();

    void apply(const WindowRequests& requests);
    void dockMenu();
    // Before the first frame: the window sizes the previous run saved (0 or less: the design or image size).
    void restoreSavedSizes();

    static InputSnapshot snapshot(const sf::Window& window);
    // Only the cursor, the left button and the focus: three round trips to the X server instead of eight.
    static InputSnapshot pointerSnapshot(const sf::Window& window);

private:
    void applyMenuChange(MenuWindowChange change);

    sf::Vector2i m_mapFrameInset;   // client-area origin minus frame position, last measured
    sf::Vector2i m_menuFrameInset;
};
