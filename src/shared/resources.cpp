#include "shared/resources.h"

#include "library/library_paths.h"

#include <iostream>

namespace {

void loadChooserTexture(std::optional<sf::Texture>& texture, const char* path, const char* failureMessage)
{
    if (!texture.emplace().loadFromFile(path))
        std::cout << failureMessage;
}

}  // namespace

Resources::Resources()
{
    m_font.loadFromFile(fontFilePath);
}

void Resources::loadChooserIcons()
{
    if (m_bin)
        return;
    loadChooserTexture(m_bin, binIconPath, "Couldn't load kosz.png");
    loadChooserTexture(m_edit, editIconPath, "Couldn't load edit.png");
}

const sf::Texture& Resources::binTexture()
{
    loadChooserIcons();
    return *m_bin;
}

const sf::Texture& Resources::editTexture()
{
    loadChooserIcons();
    return *m_edit;
}
