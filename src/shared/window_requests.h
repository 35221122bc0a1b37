#pragma once
// What the event logic asks the window layer to do with the two windows.

#include <SFML/System/Vector2.hpp>

#include <optional>

enum class MenuWindowChange {
    None,
    Show,
    Hide,
    HideOnClose,  // the menu window's close button: the same as Hide, with the contexts swapped first
};

struct WindowRequests {
    MenuWindowChange menuChange = MenuWindowChange::None;
    bool restoreMenuDesignSize = false;  // left Ctrl + left Shift + Return in the menu window
    bool closeWindows = false;           // Escape or the map window's close button: the run ends
    std::optional<sf::Vector2u> mapWindowSize = std::nullopt;  // the scale controls' new size for the map window
};
