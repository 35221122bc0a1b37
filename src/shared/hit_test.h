#pragma once
// Where the mouse lies in the design space of each window, and the hit test of a quiz point.
// Mouse positions are in the pixels of the window concerned (its client area), so the window frame
// plays no part. `scale` is the window's size divided by its design size.

#include "shared/map_view.h"

#include <SFML/System/Vector2.hpp>

// Window pixels to design units: map-image pixels for the map window, the menu design space for the menu.
sf::Vector2f toDesign(sf::Vector2i mouse, sf::Vector2f scale);

// A position in a window's client area, in the window's pixels (where the mouse is). A type of its own,
// so that it cannot be passed where a point of the map image is meant, nor the other way round.
struct WindowPosition {
    sf::Vector2i pixels;
};

// How a map window shows its map: stretched by `scale` (the window's size divided by the image size),
// zoomed and moved by `view`.
struct MapOnWindow {
    sf::Vector2f scale{1.f, 1.f};
    MapView view;
};

// The point is taken where `view` shows it (shownPosition), so zooming in moves close points apart on the
// window while the reach stays the same number of window pixels.

// Distance in map-window pixels between the point of the map image as the window shows it (truncated to
// whole pixels) and the mouse.
double distanceInWindow(sf::Vector2i imagePoint, WindowPosition mouse, sf::Vector2f scale, const MapView& view);

// The quiz's hit test: the mouse lies within 15 window pixels of the point, whatever the scale and zoom.
bool pointWithinReach(sf::Vector2i imagePoint, WindowPosition mouse, sf::Vector2f scale, const MapView& view);

// The editor's hit test: the mouse, mapped to design pixels and truncated, lies less than 16 whole
// pixels from the point as shown (at 1x: map-image pixels).
bool editorPointWithinReach(sf::Vector2i imagePoint, WindowPosition mouse, sf::Vector2f scale, const MapView& view);
