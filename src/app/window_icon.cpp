#include "app/window_icon.h"

#include <map>

void setWindowIcon(sf::Window& window, const sf::Image& icon)
{
    const sf::Vector2u size = icon.getSize();
    if (size.x > 0 && size.y > 0)
        window.setIcon(size.x, size.y, icon.getPixelsPtr());
}

const sf::Image& windowIcon(const std::string& path)
{
    static std::map<std::string, sf::Image> decoded;
    const auto [entry, isNew] = decoded.try_emplace(path);
    if (isNew)
        entry->second.loadFromFile(path);
    return entry->second;
}
