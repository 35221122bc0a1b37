#pragma once
// Where the mouse lies in the design space of each window, and the hit test of a quiz point.
// Mouse positions are in the pixels of the window concerned (its client area), so the window frame
// plays no part. `scale` is the window's size divided by its design size.

#include <SFML/System/Vector2.hpp>

// Window pixels to design units: map-image pixels for the map window, the menu design space for the menu.
sf::Vector2f toDesign(sf::Vector2i mouse, sf::Vector2f scale);

// Distance in map-window pixels between the point (x, y) of the map image as the window shows it
// (truncated to whole pixels) and the mouse.
double clickDistance(sf::Vector2i point, sf::Vector2i mouse, sf::Vector2f scale);

// The point is hit when the mouse lies within 15 window pixels of it, whatever the scale.
bool clicked(sf::Vector2i point, sf::Vector2i mouse, sf::Vector2f scale);

// The editor's hit test: the mouse, mapped to map-image pixels and truncated, lies less than 16 whole
// pixels from the point.
bool clicked1(sf::Vector2i mouse, sf::Vector2i point, sf::Vector2f scale);
