#include "library/map_image.h"

#include "library/library_paths.h"

#include <iostream>

namespace {

constexpr unsigned placeholderWidth = 800;
constexpr unsigned placeholderHeight = 600;

sf::Image placeholderImage()
{
    sf::Image image;
    image.create(placeholderWidth, placeholderHeight, sf::Color(230, 230, 230));
    return image;
}

}  // namespace

sf::Image loadMapImageOrPlaceholder(const std::string& mapName)
{
    if (mapName.empty())
        return placeholderImage();
    sf::Image image;
    if (image.loadFromFile(mapImagePath(mapName)) && image.getSize().x > 0 && image.getSize().y > 0)
        return image;
    std::cout << "unable to load map image " << mapName << ".png\n";
    return placeholderImage();
}
