#include "platform/window_watch.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <vector>

// A connection of our own: any client may select these events on any window, and reading them here leaves
// SFML's connection and its event queue as they are.
struct WindowWatch::Connection {
    struct Watched {
        Window window;
        WindowNews news;
    };

    Display* display = XOpenDisplay(nullptr);
    Display* sfmlDisplay = nullptr;  // SFML's own connection: its windows' input arrives there
    std::vector<Watched> watched;

    ~Connection()
    {
        if (display)
            XCloseDisplay(display);
    }

    WindowNews* newsOf(Window window)
    {
        const auto found = std::find_if(watched.begin(), watched.end(),
                                        [window](const Watched& entry) { return entry.window == window; });
        return found == watched.end() ? nullptr : &found->news;
    }

    void readArrivedEvents()
    {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (WindowNews* news = newsOf(event.xany.window))
                note(event.type, *news);
        }
    }

    // Events SFML will never take: it takes only those of its own windows, and the windows of the
    // program's earlier screens are gone. Left queued they would keep every rest from beginning.
    static Bool addressedToNoWatchedWindow(Display*, XEvent* event, XPointer connection)
    {
        return !reinterpret_cast<Connection*>(connection)->newsOf(event->xany.window);
    }

    void dropEventsNobodyTakes()
    {
        XEvent dropped;
        while (XCheckIfEvent(sfmlDisplay, &dropped, addressedToNoWatchedWindow, reinterpret_cast<XPointer>(this))) {
        }
    }

    static void note(int eventType, WindowNews& news)
    {
        switch (eventType) {
        case Expose:
            news.exposed = true;
            break;
        case MapNotify:
            news.exposed = true;
            news.reconfigured = true;
            break;
        case FocusIn:
        case FocusOut:
            news.focusChanged = true;
            break;
        default:  // configured, unmapped, reparented: the geometry may have changed
            news.reconfigured = true;
            break;
        }
    }
};

WindowWatch::WindowWatch() : m_connection(std::make_unique<Connection>()) {}

WindowWatch::~WindowWatch() = default;

void WindowWatch::watch(sf::WindowHandle window)
{
    if (!m_connection->display)
        return;
    if (!m_connection->sfmlDisplay)
        m_connection->sfmlDisplay = glXGetCurrentDisplay();
    XSelectInput(m_connection->display, window, ExposureMask | StructureNotifyMask | FocusChangeMask);
    XFlush(m_connection->display);
    m_connection->watched.push_back({window, {}});
}

WindowNews WindowWatch::takeNews(sf::WindowHandle window)
{
    if (!m_connection->display)
        return {true, true, true};
    m_connection->readArrivedEvents();
    WindowNews* news = m_connection->newsOf(window);
    if (!news)
        return {true, true, true};
    const WindowNews taken = *news;
    *news = {};
    return taken;
}

void WindowWatch::waitForWindowSystem(int milliseconds)
{
    Display* const ours = m_connection->display;
    Display* const sfml = m_connection->sfmlDisplay;
    if (!ours || !sfml)
        return;
    m_connection->dropEventsNobodyTakes();
    if (XEventsQueued(ours, QueuedAlready) > 0 || XEventsQueued(sfml, QueuedAlready) > 0)
        return;
    XFlush(sfml);
    XFlush(ours);
    pollfd connections[] = {{ConnectionNumber(sfml), POLLIN, 0}, {ConnectionNumber(ours), POLLIN, 0}};
    while (::poll(connections, 2, milliseconds) < 0 && errno == EINTR) {
    }
}
