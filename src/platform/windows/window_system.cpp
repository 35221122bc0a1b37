#include "platform/window_system.h"

// A Windows program always runs on a desktop.
std::optional<std::string> windowSystemUnreachable()
{
    return std::nullopt;
}
