#pragma once
// Docking the menu window to the map window's right edge.

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

// The menu window follows the map window while it is shown and the last controls-page press hit no
// mode, skip or restart button.
bool menuDocks(bool menuShown, bool menuButtonHit);

// Where the menu window's frame goes so that it stands beside the map window's right edge with its top
// level with the map window's top: measured from the map window's frame position and client-area origin
// on the desktop (the right border is taken as wide as the left one).
sf::Vector2i dockedMenuPosition(sf::Vector2i mapFramePosition, sf::Vector2i mapClientOrigin, int mapClientWidth);

// Where the menu window (its frame `menuFrameSize`) is placed so that the whole of it lies on the usable
// area `screen`: at `docked` when it fits there; otherwise moved up or down into the area, and, when it
// does not fit across at the docked place, to the side of the map window (`mapFrame`) with more room,
// inside the area. A menu larger than the area keeps its top left corner on it.
sf::Vector2i menuPositionOnScreen(sf::Vector2i docked, sf::Vector2i menuFrameSize, const sf::IntRect& mapFrame,
                                  const sf::IntRect& screen);
