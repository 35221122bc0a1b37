#include "shared/screen_room.h"

#include <algorithm>

namespace {

int roomSide(int areaSide)
{
    return std::clamp(areaSide, 1, largestWindowSide);
}

}  // namespace

sf::Vector2i windowRoom(const sf::IntRect& usableArea)
{
    return {roomSide(usableArea.width), roomSide(usableArea.height)};
}

sf::Vector2i clientRoom(const sf::IntRect& usableArea, sf::Vector2i frameExtent)
{
    return windowRoom({usableArea.left, usableArea.top, usableArea.width - frameExtent.x,
                       usableArea.height - frameExtent.y});
}

sf::Vector2i fittedToRoom(sf::Vector2i size, sf::Vector2i imageSize, sf::Vector2i room)
{
    const sf::Vector2i shown{size.x > 0 ? size.x : imageSize.x, size.y > 0 ? size.y : imageSize.y};
    if (shown.x <= room.x && shown.y <= room.y)
        return size;
    // The smaller of the two shrink factors, compared exactly as room.x / shown.x against room.y / shown.y.
    const bool widthLimits = static_cast<long long>(room.x) * shown.y <= static_cast<long long>(room.y) * shown.x;
    const long long limit = widthLimits ? room.x : room.y;
    const long long limited = widthLimits ? shown.x : shown.y;
    const auto shrunk = [limit, limited](long long side) {
        return static_cast<int>(std::max(1LL, side * limit / limited));
    };
    return {std::min(room.x, shrunk(shown.x)), std::min(room.y, shrunk(shown.y))};
}
