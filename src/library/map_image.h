#pragma once

#include <SFML/Graphics/Image.hpp>

#include <string>

// Loads the map's image. When it cannot be loaded (missing, not a PNG, empty, or with a side longer than
// `largestTextureSide`, the largest texture the graphics driver takes) the console says so and a plain
// light grey picture stands in, so the quiz screen and its menu stay usable.
sf::Image loadMapImageOrPlaceholder(const std::string& mapName, unsigned largestTextureSide);
