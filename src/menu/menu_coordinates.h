#pragma once

#include <SFML/System/Vector2.hpp>

// A position in the menu window's pixels mapped into its 400 x 1000 design space, through the stretch
// factors `scalex1`, `scaley1` of the window's current size.
sf::Vector2f menuDesignPoint(sf::Vector2i windowPixels);
