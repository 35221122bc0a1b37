#include "menu/palette.h"

#include <SFML/Config.hpp>

namespace {

enum class Channel { Red, Green, Blue };

// One ramp: the other two channels fixed, `channel` running from `from` to `to` inclusive.
void appendRamp(std::vector<sf::Color>& palette, sf::Color fixed, Channel channel, int from, int to)
{
    const int step = from <= to ? 1 : -1;
    for (int value = from;; value += step) {
        sf::Color colour = fixed;
        const auto v = static_cast<sf::Uint8>(value);
        if (channel == Channel::Red)
            colour.r = v;
        else if (channel == Channel::Green)
            colour.g = v;
        else
            colour.b = v;
        palette.push_back(colour);
        if (value == to)
            break;
    }
}

}  // namespace

std::vector<sf::Color> buildMapPalette()
{
    std::vector<sf::Color> palette;
    palette.reserve(mapPaletteSize);
    appendRamp(palette, sf::Color(255, 0, 0), Channel::Green, 0, 255);
    appendRamp(palette, sf::Color(0, 255, 0), Channel::Red, 254, 0);
    appendRamp(palette, sf::Color(0, 255, 0), Channel::Blue, 0, 255);
    appendRamp(palette, sf::Color(0, 0, 255), Channel::Green, 254, 0);
    appendRamp(palette, sf::Color(0, 0, 255), Channel::Red, 0, 255);
    appendRamp(palette, sf::Color(255, 0, 0), Channel::Blue, 254, 0);
    return palette;
}

std::size_t paletteStep(std::size_t mapCount)
{
    return mapCount == 0 ? 0 : mapPaletteSize / mapCount;
}

std::vector<sf::Color> mapLabelColours(const std::vector<sf::Color>& mapPalette, std::size_t mapCount)
{
    const std::size_t step = paletteStep(mapCount);
    std::vector<sf::Color> colours;
    colours.reserve(mapCount);
    std::size_t k = 0;
    for (std::size_t i = 0; i < mapCount; ++i) {
        colours.push_back(mapPalette[k]);
        k = (k + step) % mapPaletteSize;
    }
    return colours;
}
