#include "library/map_image.h"

#include "library/library_paths.h"
#include "platform/file_reading.h"

#include <iostream>
#include <utility>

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

std::optional<sf::Image> decodeMapImage(const DataFolder& data, const std::string& mapName)
{
    if (mapName.empty())
        return std::nullopt;
    // Read by the program itself, since SFML names a file in the ANSI code page only.
    const std::optional<std::string> bytes = readWholeFile(data.path(mapImagePath(mapName)));
    sf::Image image;
    if (!bytes || !image.loadFromMemory(bytes->data(), bytes->size()) || image.getSize().x == 0 ||
        image.getSize().y == 0)
        return std::nullopt;
    return image;
}

sf::Image mapImageOrPlaceholder(std::optional<sf::Image> decoded, const std::string& mapName,
                                unsigned largestTextureSide)
{
    if (mapName.empty())
        return placeholderImage();
    if (!decoded) {
        std::cout << "unable to load map image " << mapName << ".png\n";
        return placeholderImage();
    }
    const sf::Vector2u size = decoded->getSize();
    if (size.x > largestTextureSide || size.y > largestTextureSide) {
        std::cout << "unable to load map image " << mapName << ".png: " << size.x << " x " << size.y
                  << " pixels, but this graphics driver takes at most " << largestTextureSide << " a side\n";
        return placeholderImage();
    }
    return std::move(*decoded);
}
