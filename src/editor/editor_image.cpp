#include "editor/editor_image.h"

#include <SFML/Graphics/Image.hpp>

#include <iostream>

namespace {

bool reportedUnlessLoaded(bool loaded, sf::Vector2u size, const std::string& imagePath)
{
    if (loaded && size.x > 0 && size.y > 0)
        return true;
    std::cout << "unable to load the image " << imagePath << "\n";
    return false;
}

}  // namespace

bool loadEditorImage(const std::string& imagePath, sf::Texture& texture)
{
    const bool loaded = texture.loadFromFile(imagePath);
    return reportedUnlessLoaded(loaded, texture.getSize(), imagePath);
}

bool imageCanBeLoaded(const std::string& imagePath)
{
    sf::Image image;
    const bool loaded = image.loadFromFile(imagePath);
    return reportedUnlessLoaded(loaded, image.getSize(), imagePath);
}
