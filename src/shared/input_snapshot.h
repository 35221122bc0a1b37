#pragma once

#include <SFML/System/Vector2.hpp>

// What the logic needs to know of the mouse and keyboard while it handles one event, read by the
// window layer so that the decisions can be driven without a window or a real keyboard.
struct InputSnapshot {
    sf::Vector2i mouse;        // the cursor in the pixels of the window the event came from
    bool leftButton = false;   // left mouse button held
    bool leftShift = false;
    bool rightShift = false;
    bool leftControl = false;
    bool returnKey = false;
    bool escape = false;
    bool hasFocus = false;     // the window the event came from has the keyboard focus

    bool shift() const { return leftShift || rightShift; }
};
