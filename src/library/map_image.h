#pragma once

#include "library/library_paths.h"

#include <SFML/Graphics/Image.hpp>

#include <optional>
#include <string>

// The map's image file decoded, or nothing when there is no map or its file cannot be decoded (missing,
// not a PNG, empty). Needs no graphics driver, so it may run on another thread while the driver starts.
std::optional<sf::Image> decodeMapImage(const DataFolder& data, const std::string& mapName);

// The decoded image of the map. When it could not be decoded or has a side longer than
// `largestTextureSide` (the largest texture the graphics driver takes), the console says so and a plain
// light grey picture stands in, so the quiz screen and its menu stay usable.
sf::Image mapImageOrPlaceholder(std::optional<sf::Image> decoded, const std::string& mapName,
                                unsigned largestTextureSide);
