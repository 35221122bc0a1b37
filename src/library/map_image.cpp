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

sf::Image loadMapImageOrPlaceholder(const std::string& mapName, unsigned largestTextureSide)
{
    if (mapName.empty())
        return placeholderImage();
    sf::Image image;
    if (!image.loadFromFile(mapImagePath(mapName)) || image.getSize().x == 0 || image.getSize().y == 0) {
        std::cout << "unable to load map image " << mapName << ".png\n";
        return placeholderImage();
    }
    const sf::Vector2u size = image.getSize();
    if (size.x > largestTextureSide || size.y > largestTextureSide) {
        std::cout << "unable to load map image " << mapName << ".png: " << size.x << " x " << size.y
                  << " pixels, but this graphics driver takes at most " << largestTextureSide << " a side\n";
        return placeholderImage();
    }
    return image;
}
