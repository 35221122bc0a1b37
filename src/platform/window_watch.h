#pragma once
// What the window system says about our windows apart from their input: that some of a window's pixels
// were lost and must be drawn again (it was shown or uncovered), that it moved, changed size or was shown
// or hidden, that the keyboard focus came to it or left it. SFML reports none of this reliably, and the
// frame loop draws a window and reads its geometry only when something asks for it.

#include <SFML/Window/WindowHandle.hpp>

#include <memory>

struct WindowNews {
    bool exposed = false;
    bool reconfigured = false;
    bool focusChanged = false;

    bool any() const { return exposed || reconfigured || focusChanged; }
};

class WindowWatch {
public:
    WindowWatch();
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // Starts watching a window that exists. At most a few windows are watched. On X, the first window
    // must have its OpenGL context active, which tells the connection SFML reads events from.
    void watch(sf::WindowHandle window);

    // Sleeps until the window system has something for the program (an event for SFML to read, news for
    // this watch) or `milliseconds` have passed. Returns at once where it cannot tell. Events queued for
    // windows no longer watched (SFML takes only its own windows' events) are dropped first.
    void waitForWindowSystem(int milliseconds);

    // What happened to the window since the last call for it; never blocks. Where the window system
    // cannot be asked, every call reports everything, so that nothing is ever left undrawn.
    WindowNews takeNews(sf::WindowHandle window);

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};
