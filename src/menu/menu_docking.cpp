#include "menu/menu_docking.h"

bool menuDocks(bool menuShown, bool menuButtonHit)
{
    return menuShown && !menuButtonHit;
}

sf::Vector2i dockedMenuPosition(sf::Vector2i mapFramePosition, sf::Vector2i mapClientOrigin, int mapClientWidth)
{
    const int border = mapClientOrigin.x - mapFramePosition.x;
    return {mapClientOrigin.x + mapClientWidth + border, mapFramePosition.y};
}
