#pragma once
// How large a window may be: never larger than the screen's usable area (without panels and docks), so
// that no size typed, stepped, carried or saved can push a window or the menu beside it off the screen.

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

// The window system keeps a side in 16 bits, and a window of about 2^30 pixels already brings the X client
// library down; 16384 is also the largest viewport common OpenGL drivers draw.
inline constexpr int largestWindowSide = 16384;

// The largest client size a window may take on a screen whose usable area is `usableArea`: its size,
// within the window system's largest side, and at least 1 x 1.
sf::Vector2i windowRoom(const sf::IntRect& usableArea);

// The same for the client area of a window whose frame (borders and title bar, measured once the window
// is on the screen) adds `frameExtent` to its size.
sf::Vector2i clientRoom(const sf::IntRect& usableArea, sf::Vector2i frameExtent);

// `size` when both sides lie within `room`; otherwise the largest size of the same proportions that fits
// (each side truncated, at least 1). A side of 0 or less (the image's own side) is first taken as
// `imageSize`'s side; a size that fits keeps it as it was.
sf::Vector2i fittedToRoom(sf::Vector2i size, sf::Vector2i imageSize, sf::Vector2i room);
