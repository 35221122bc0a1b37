#pragma once
// The quiz screen's two windows and what the frame loop asks of them: geometry, showing and hiding the
// menu window, and docking it to the map window.

#include "platform/window_watch.h"
#include "shared/program_state.h"
#include "shared/window_place.h"
#include "shared/window_requests.h"

#include <SFML/Graphics/RenderWindow.hpp>

class QuizWindows {
public:
    // Reads the screen's usable area and creates the map window at the map image's size. Neither window has a frame-rate limit: the frame
    // loop paces itself, also through frames that display nothing.
    explicit QuizWindows(sf::Vector2i mapImageSize);

    // Once the map window has its first picture: gives it its icon and creates the hidden menu window at
    // the saved size (0 or less: the design size; shrunk to the screen's room), with its icon. Until then the map is on the screen
    // sooner, and nothing may touch the menu window. The icons are read from the data folder.
    void openMenuWindow(const MenuWindowGeometry& savedMenu, const DataFolder& data);

    sf::RenderWindow mapWindow;
    sf::RenderWindow menuWindow;

    // What the window system said of each window since the last call (shown, uncovered, moved, resized,
    // focus changed).
    WindowNews takeMapWindowNews();
    WindowNews takeMenuWindowNews();
    // Sleeps until an event or news arrives for either window, at most `milliseconds`.
    void waitForWindowSystem(int milliseconds);

    // Reads the map window's size, scale, client-area origin and focus (and the room the screen leaves its
    // client area inside its frame), and the menu window's size and place. Each reading asks the X server, so the frame loop calls this only after news or events.
    // False when the map window's frame could not be measured (the cursor moved meanwhile): read again.
    bool refreshPlaces(MapWindowGeometry& map);
    // As last read.
    WindowPlace mapWindowPlace() const { return m_mapPlace; }
    WindowPlace menuWindowPlace() const { return m_menuPlace; }
    // The menu window's size and scale.
    void refreshMenuGeometry(MenuWindowGeometry& menu);

    void apply(const WindowRequests& requests);
    // Moves the menu window beside the map window (as their places were last read), or where the whole of
    // it stays on the screen; true when it moved.
    bool dockMenu(int mapClientWidth);
    // The screen's usable area, as read when the windows were made.
    sf::IntRect screenArea() const { return m_screenArea; }
    // Before the first frame: the map window's size the previous run saved (0 or less: the image size).
    void restoreSavedMapSize(const MapWindowGeometry& map);

private:
    void applyMenuChange(MenuWindowChange change);
    // What a frame adds to a client size, taken as the map window's: borders left and right, a title bar.
    sf::Vector2i frameExtent() const;

    sf::IntRect m_screenArea;
    sf::Vector2i m_mapFrameInset;  // client-area origin minus frame position, last measured
    sf::Vector2i m_mapFramePosition;
    WindowPlace m_mapPlace;        // the focus only for the map window: the menu's comes in events
    WindowPlace m_menuPlace;
    WindowWatch m_watch;           // after the windows: ends its watch before they close
};
