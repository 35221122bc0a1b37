#include "shared/resources.h"

#include "library/library_paths.h"

#include <iostream>

namespace {

void loadChooserTexture(std::optional<sf::Texture>& texture, const std::string& path, const char* failureMessage)
{
    if (!texture.emplace().loadFromFile(path))
        std::cout << failureMessage;
}

}  // namespace

Resources::Resources(const DataFolder& data) : m_data(data)
{
    m_font.loadFromFile(m_data.path(fontFilePath));
}

void Resources::loadChooserIcons()
{
    if (m_bin)
        return;
    loadChooserTexture(m_bin, m_data.path(binIconPath), "Couldn't load kosz.png");
    loadChooserTexture(m_edit, m_data.path(editIconPath), "Couldn't load edit.png");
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
