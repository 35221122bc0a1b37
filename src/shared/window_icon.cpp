#include "shared/window_icon.h"

#include "platform/window_icon_file.h"

#include <SFML/Graphics/Image.hpp>

void setWindowIcon(sf::Window& window, const std::string& path)
{
    if (setWindowIconFromPng(window.getSystemHandle(), path.c_str()) != IconFromFile::UseToolkit)
        return;
    sf::Image icon;
    if (icon.loadFromFile(path) && icon.getSize().x > 0 && icon.getSize().y > 0)
        window.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
}
