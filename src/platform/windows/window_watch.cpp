/*
 * Puts its own window procedure in front of each watched window's and notes the messages that
 * matter before passing them on. The procedure finds the window's record through a property stored
 * on the window. News gathers in that record until takeNews hands it out and clears it.
 */
#include "platform/window_watch.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace {

const wchar_t* const watchProperty = L"Mapownik.WindowWatch";

// One watched window: its news and the window procedure it had before ours.
struct Watched {
    HWND window;
    WNDPROC previous;
    WindowNews news;
};

void note(UINT message, WindowNews& news)
{
    switch (message) {
    case WM_PAINT:
        news.exposed = true;
        break;
    case WM_MOVE:
    case WM_SIZE:
    case WM_SHOWWINDOW:
        news.reconfigured = true;
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        news.focusChanged = true;
        break;
    default:
        break;
    }
}

// Sees each message on its way to SFML's procedure.
LRESULT CALLBACK watchingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Watched* watched = static_cast<Watched*>(GetPropW(window, watchProperty));
    // Without a record the earlier procedure is unknown, so the default one answers.
    if (!watched)
        return DefWindowProcW(window, message, wParam, lParam);
    note(message, watched->news);
    // The stored value may be a handle and not a plain function address, so it must go through
    // CallWindowProcW.
    return CallWindowProcW(watched->previous, window, message, wParam, lParam);
}

}  // namespace

struct WindowWatch::Connection {
    // Held by pointer so that a record keeps its address when the vector grows: the window's
    // property points straight at it.
    std::vector<std::unique_ptr<Watched>> watched;

    ~Connection()
    {
        // Windows already destroyed are skipped. The others must get their procedure back before
        // the records are freed, or their next message would read freed memory.
        for (const std::unique_ptr<Watched>& entry : watched)
            if (IsWindow(entry->window)) {
                SetWindowLongPtrW(entry->window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry->previous));
                RemovePropW(entry->window, watchProperty);
            }
    }
};

WindowWatch::WindowWatch() : m_connection(std::make_unique<Connection>()) {}

WindowWatch::~WindowWatch() = default;

void WindowWatch::watch(sf::WindowHandle window)
{
    auto entry = std::make_unique<Watched>();
    entry->window = window;
    entry->previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    // The property is set before the procedures are exchanged, so the very first message finds its
    // record. If this fails the window stays unwatched, and takeNews reports everything for it.
    if (!entry->previous || !SetPropW(window, watchProperty, entry.get()))
        return;
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&watchingProcedure));
    m_connection->watched.push_back(std::move(entry));
}

void WindowWatch::waitForWindowSystem(int milliseconds)
{
    // MWMO_INPUTAVAILABLE also wakes for input that was seen earlier but left in the queue;
    // without it the call could sleep the full time over such input.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(milliseconds), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

WindowNews WindowWatch::takeNews(sf::WindowHandle window)
{
    const auto found = std::find_if(m_connection->watched.begin(), m_connection->watched.end(),
                                    [window](const std::unique_ptr<Watched>& entry) { return entry->window == window; });
    if (found == m_connection->watched.end())
        return {true, true, true};
    const WindowNews taken = (*found)->news;
    (*found)->news = {};
    return taken;
}
