#pragma once
// Docking the menu window to the map window's right edge.

#include <SFML/System/Vector2.hpp>

// The menu window follows the map window while it is shown and the last controls-page press hit no
// mode, skip or restart button.
bool menuDocks(bool menuShown, bool menuButtonHit);

// Where the menu window's frame goes so that it stands beside the map window's right edge with its top
// level with the map window's top: measured from the map window's frame position and client-area origin
// on the desktop (the right border is taken as wide as the left one).
sf::Vector2i dockedMenuPosition(sf::Vector2i mapFramePosition, sf::Vector2i mapClientOrigin, int mapClientWidth);
