#include "shared/window_icon.h"

void setWindowIcon(sf::Window& window, const sf::Image& icon)
{
    const sf::Vector2u size = icon.getSize();
    if (size.x > 0 && size.y > 0)
        window.setIcon(size.x, size.y, icon.getPixelsPtr());
}
