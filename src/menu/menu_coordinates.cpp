#include "menu/menu_coordinates.h"

#include "app/globals.h"

sf::Vector2f menuDesignPoint(sf::Vector2i windowPixels)
{
    return {windowPixels.x / scalex1, windowPixels.y / scaley1};
}
