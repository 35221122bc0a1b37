#include "platform/screen_area.h"

#include <SFML/Window/VideoMode.hpp>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>
#include <vector>

namespace {

// The CARDINAL values of a root window property; none when it is missing.
std::optional<std::vector<long>> rootCardinals(Display* display, const char* name)
{
    const Atom property = XInternAtom(display, name, True);
    if (property == None)
        return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long bytesAfter = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1024, False,
                                          XA_CARDINAL, &type, &format, &count, &bytesAfter, &data);
    std::optional<std::vector<long>> values;
    if (status == Success && type == XA_CARDINAL && format == 32 && data) {
        const long* const longs = reinterpret_cast<const long*>(data);  // format 32 comes as longs
        values.emplace(longs, longs + count);
    }
    if (data)
        XFree(data);
    return values;
}

std::optional<sf::IntRect> workArea(Display* display)
{
    const std::optional<std::vector<long>> areas = rootCardinals(display, "_NET_WORKAREA");
    if (!areas || areas->size() < 4)
        return std::nullopt;
    const std::optional<std::vector<long>> current = rootCardinals(display, "_NET_CURRENT_DESKTOP");
    std::size_t desktop = current && !current->empty() ? static_cast<std::size_t>((*current)[0]) : 0;
    if ((desktop + 1) * 4 > areas->size())
        desktop = 0;
    const long* const area = areas->data() + desktop * 4;
    if (area[2] <= 0 || area[3] <= 0)
        return std::nullopt;
    return sf::IntRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                       static_cast<int>(area[3]));
}

}  // namespace

sf::IntRect usableScreenArea()
{
    std::optional<sf::IntRect> area;
    if (Display* display = XOpenDisplay(nullptr)) {
        area = workArea(display);
        XCloseDisplay(display);
    }
    if (area)
        return *area;
    const sf::VideoMode screen = sf::VideoMode::getDesktopMode();
    return {0, 0, static_cast<int>(screen.width), static_cast<int>(screen.height)};
}
