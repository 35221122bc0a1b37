#pragma once

#include <SFML/Graphics/Rect.hpp>

// The part of the screen windows may cover, in desktop pixels: without the panels and docks the desktop
// keeps for itself where it says so (under X the window manager's _NET_WORKAREA of the current desktop,
// on Windows the work area), otherwise the whole screen.
sf::IntRect usableScreenArea();
