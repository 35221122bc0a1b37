#pragma once
// The chooser's rainbow: the map labels spread evenly once around the colour wheel from red onwards.

#include <SFML/Graphics/Color.hpp>

#include <cstddef>
#include <vector>

inline constexpr std::size_t mapPaletteSize = 1533;

// Six ramps of fully saturated, opaque colours: red to yellow, green, cyan, blue, magenta and back
// towards red.
std::vector<sf::Color> buildMapPalette();

// 1533 / mapCount in whole numbers; 0 for an empty catalogue.
std::size_t paletteStep(std::size_t mapCount);

// The colour of each map label in catalogue order: palette entries 0, step, 2 step, ... (modulo 1533).
std::vector<sf::Color> mapLabelColours(const std::vector<sf::Color>& mapPalette, std::size_t mapCount);
