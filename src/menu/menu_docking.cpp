#include "menu/menu_docking.h"

#include <algorithm>

namespace {

// The start of a span of `length` that lies within [areaStart, areaStart + areaLength), as near `wanted`
// as it can; the area's start when the span is longer than the area.
int within(int wanted, int length, int areaStart, int areaLength)
{
    return std::max(areaStart, std::min(wanted, areaStart + areaLength - length));
}

}  // namespace

bool menuDocks(bool menuShown, bool menuButtonHit)
{
    return menuShown && !menuButtonHit;
}

sf::Vector2i dockedMenuPosition(sf::Vector2i mapFramePosition, sf::Vector2i mapClientOrigin, int mapClientWidth)
{
    const int border = mapClientOrigin.x - mapFramePosition.x;
    return {mapClientOrigin.x + mapClientWidth + border, mapFramePosition.y};
}

sf::Vector2i menuPositionOnScreen(sf::Vector2i docked, sf::Vector2i menuFrameSize, const sf::IntRect& mapFrame,
                                  const sf::IntRect& screen)
{
    const sf::IntRect dockedFrame(docked, menuFrameSize);
    sf::IntRect overlap;
    if (screen.intersects(dockedFrame, overlap) && overlap == dockedFrame)
        return docked;
    const bool fitsAcross = docked.x >= screen.left && docked.x + menuFrameSize.x <= screen.left + screen.width;
    const int roomLeft = mapFrame.left - screen.left;
    const int roomRight = screen.left + screen.width - (mapFrame.left + mapFrame.width);
    const int sideX = roomRight >= roomLeft ? screen.left + screen.width - menuFrameSize.x : screen.left;
    return {within(fitsAcross ? docked.x : sideX, menuFrameSize.x, screen.left, screen.width),
            within(docked.y, menuFrameSize.y, screen.top, screen.height)};
}
