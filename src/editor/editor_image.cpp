#include "editor/editor_image.h"

#include "platform/file_reading.h"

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

// The program reads the file itself: SFML names a file in the ANSI code page only on Windows, and a
// picked image may lie in a folder named with any letters.
bool decodeImage(const std::string& imagePath, sf::Image& image)
{
    const std::optional<std::string> bytes = readWholeFile(imagePath);
    return bytes && image.loadFromMemory(bytes->data(), bytes->size());
}

}  // namespace

bool loadEditorImage(const std::string& imagePath, MapPicture& picture)
{
    sf::Image image;
    const bool loaded = decodeImage(imagePath, image) && loadMapPicture(image, picture);
    return reportedUnlessLoaded(loaded, picture.texture.getSize(), imagePath);
}

bool imageCanBeLoaded(const std::string& imagePath)
{
    sf::Image image;
    const bool loaded = decodeImage(imagePath, image);
    return reportedUnlessLoaded(loaded, image.getSize(), imagePath);
}
