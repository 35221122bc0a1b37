#pragma once
// The hit rectangles of the map window, in map-image pixels, measured at set-up.

#include <SFML/Graphics/Rect.hpp>

struct MapLayout {
    sf::FloatRect menuToggleHidden;  // menuToggleText reading "Pokaz menu"
    sf::FloatRect menuToggleShown;   // menuToggleText reading "Ukryj menu"
};
