#pragma once

#include <SFML/System/Vector2.hpp>

// A window's size, place on the desktop and focus: a change of any of them may change its pixels.
struct WindowPlace {
    sf::Vector2u size;
    sf::Vector2i position;
    bool focus = false;

    bool operator==(const WindowPlace& other) const
    {
        return size == other.size && position == other.position && focus == other.focus;
    }
};
