#include "menu/scale_sizes.h"

namespace {

bool changesWidth(ScaledSides row) { return row != ScaledSides::Height; }
bool changesHeight(ScaledSides row) { return row != ScaledSides::Width; }

long long sideAfterButton(ScaleButton button, long long side, long long imageSide)
{
    switch (button) {
    case ScaleButton::Plus: return side + imageSide / 100;
    case ScaleButton::Minus: return side - imageSide / 100;
    case ScaleButton::Reset: return imageSide;
    }
    return side;
}

bool possibleSide(long long side, int roomSide)
{
    return side >= 1 && side <= roomSide;
}

template <typename NewSide>
ScaleChange sizeChangingRowSides(ScaledSides row, sf::Vector2i windowSize, sf::Vector2i imageSize, sf::Vector2i room,
                                 NewSide newSide)
{
    const long long width = changesWidth(row) ? newSide(windowSize.x, imageSize.x) : windowSize.x;
    const long long height = changesHeight(row) ? newSide(windowSize.y, imageSize.y) : windowSize.y;
    const bool fits = (!changesWidth(row) || possibleSide(width, room.x)) &&
                      (!changesHeight(row) || possibleSide(height, room.y));
    if (!fits)
        return {sf::Vector2u(windowSize), true};
    return {{static_cast<unsigned>(width), static_cast<unsigned>(height)}, false};
}

}  // namespace

ScaleChange sizeAfterScaleButton(ScaledSides row, ScaleButton button, sf::Vector2i windowSize, sf::Vector2i imageSize,
                                 sf::Vector2i room)
{
    return sizeChangingRowSides(row, windowSize, imageSize, room, [button](long long side, long long imageSide) {
        return sideAfterButton(button, side, imageSide);
    });
}

ScaleChange sizeAfterTypedPercent(ScaledSides row, long long percentInMillionths, sf::Vector2i windowSize,
                                  sf::Vector2i imageSize, sf::Vector2i room)
{
    return sizeChangingRowSides(row, windowSize, imageSize, room,
                                [percentInMillionths](long long, long long imageSide) {
                                    return imageSide * percentInMillionths / (100 * percentMillionths);
                                });
}

std::string scaleRefusalText(sf::Vector2i room)
{
    return "Tej skali nie da sie ustawic:\nokno moze miec od 1 x 1\ndo " + std::to_string(room.x) + " x " +
           std::to_string(room.y) + " pikseli";
}
