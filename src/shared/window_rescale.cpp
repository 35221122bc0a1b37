#include "shared/window_rescale.h"

#include "shared/screen_room.h"

#include <algorithm>
#include <cmath>

namespace {

int scaleSide(int window, int oldImage, int newImage)
{
    if (window <= 0 || oldImage <= 0)
        return window;
    const double scaled = static_cast<double>(window) * newImage / oldImage;
    return std::max(1, static_cast<int>(std::lround(scaled)));
}

}  // namespace

sf::Vector2i scaleToNewImage(sf::Vector2i window, sf::Vector2i oldImage, sf::Vector2i newImage)
{
    return {scaleSide(window.x, oldImage.x, newImage.x), scaleSide(window.y, oldImage.y, newImage.y)};
}

bool carrySizeToImage(MapWindowGeometry& map)
{
    if (!map.sizeMeasuredOn)
        return false;
    const sf::Vector2i carried = scaleToNewImage(map.size, *map.sizeMeasuredOn, map.imageSize);
    const bool changed = carried != map.size;
    map.size = carried;
    return changed;
}

bool fitSizeToRoom(MapWindowGeometry& map)
{
    const sf::Vector2i fitted = fittedToRoom(map.size, map.imageSize, map.room);
    const bool changed = fitted != map.size;
    map.size = fitted;
    return changed;
}
