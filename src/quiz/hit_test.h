#pragma once
// Where the mouse lies in the design space of each window, and the hit test of a quiz point.
// Mouse positions are in the pixels of the window concerned (its client area), so the window frame
// plays no part.

#include <SFML/System/Vector2.hpp>

// Map window: map-image pixels, through scalex and scaley.
sf::Vector2f toMapImage(sf::Vector2i mouse);

// Menu window: the 400 x 1000 design space, through scalex1 and scaley1.
sf::Vector2f toMenuDesign(sf::Vector2i mouse);

// Distance in map-window pixels between the point (x, y) of the map image as the window shows it
// (truncated to whole pixels) and the mouse.
double clickDistance(int x, int y, int mouseX, int mouseY);

// The point is hit when the mouse lies within 15 window pixels of it, whatever the scale.
bool clicked(int x, int y, int mouseX, int mouseY);
