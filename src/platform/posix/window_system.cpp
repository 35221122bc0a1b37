#include "platform/window_system.h"

#include <X11/Xlib.h>

#include <cstdlib>

std::optional<std::string> windowSystemUnreachable()
{
    if (Display* display = XOpenDisplay(nullptr)) {
        XCloseDisplay(display);
        return std::nullopt;
    }
    const char* const name = std::getenv("DISPLAY");
    return std::string("Mapownik needs a graphical desktop: cannot open the X display ") +
           (name ? "'" + std::string(name) + "'" : std::string("(DISPLAY is not set)"));
}
