#pragma once
// SFML aborts the whole program when it cannot reach the window system, so the program asks first,
// before it opens any window or touches any file.

#include <optional>
#include <string>

// Nothing when windows can be opened; otherwise the line that tells the user why they cannot.
std::optional<std::string> windowSystemUnreachable();
