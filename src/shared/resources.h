#pragma once
// The files every run shows, loaded once per program: the font and the chooser's icons. (The window icons
// are read from their files each time a window gets one: kept, they would cost more memory than reading.)
// The screen loop owns the one Resources object; widgets refer to its font and textures.

#include "library/library_paths.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <optional>

class Resources {
public:
    // Loads the font from the data folder; the chooser's icons are decoded at their first use. No texture
    // is made before then, so the graphics driver starts only when the first run needs it.
    explicit Resources(const DataFolder& data);

    const sf::Font& font() const { return m_font; }

    // The chooser's bin and edit icons; a file that cannot be loaded is reported once and shows nothing.
    // The first texture of the program starts the graphics driver.
    void loadChooserIcons();
    const sf::Texture& binTexture();
    const sf::Texture& editTexture();

private:
    DataFolder m_data;
    sf::Font m_font;
    std::optional<sf::Texture> m_bin;
    std::optional<sf::Texture> m_edit;
};
