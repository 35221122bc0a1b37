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

bool possibleSide(long long side)
{
    return side >= 1 && side <= largestWindowSide;
}

long long sideAtPercent(long long imageSide, int percent)
{
    return imageSide * percent / 100;
}

// A side the window cannot have (0 or less, or beyond the window system's limit) stays as it is.
unsigned sideWithinLimits(long long wanted, int current)
{
    return static_cast<unsigned>(possibleSide(wanted) ? wanted : current);
}

template <typename NewSide>
sf::Vector2u sizeChangingRowSides(ScaledSides row, sf::Vector2i windowSize, sf::Vector2i imageSize, NewSide newSide)
{
    const long long width = changesWidth(row) ? newSide(windowSize.x, imageSize.x) : windowSize.x;
    const long long height = changesHeight(row) ? newSide(windowSize.y, imageSize.y) : windowSize.y;
    return {sideWithinLimits(width, windowSize.x), sideWithinLimits(height, windowSize.y)};
}

}  // namespace

sf::Vector2u sizeAfterScaleButton(ScaledSides row, ScaleButton button, sf::Vector2i windowSize, sf::Vector2i imageSize)
{
    return sizeChangingRowSides(row, windowSize, imageSize, [button](long long side, long long imageSide) {
        return sideAfterButton(button, side, imageSide);
    });
}

sf::Vector2u sizeAfterTypedPercent(ScaledSides row, int percent, sf::Vector2i windowSize, sf::Vector2i imageSize)
{
    return sizeChangingRowSides(row, windowSize, imageSize, [percent](long long, long long imageSide) {
        return sideAtPercent(imageSide, percent);
    });
}

bool typedPercentFits(ScaledSides row, int percent, sf::Vector2i imageSize)
{
    const bool widthFits = !changesWidth(row) || possibleSide(sideAtPercent(imageSize.x, percent));
    const bool heightFits = !changesHeight(row) || possibleSide(sideAtPercent(imageSize.y, percent));
    return widthFits && heightFits;
}
