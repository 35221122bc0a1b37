#pragma once
// The files every run shows, loaded once per program: the font, the window icons and the chooser's icons.
// The screen loop owns the one Resources object; widgets refer to its font and textures.

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <optional>

class Resources {
public:
    // Loads the font; the images are decoded at their first use, after the first window has appeared. No
    // texture is made before then, so the graphics driver starts only when the first run needs it.
    Resources();

    const sf::Font& font() const { return m_font; }

    // 0 x 0 when the file cannot be loaded.
    const sf::Image& mapWindowIcon();
    const sf::Image& menuWindowIcon();

    // The chooser's bin and edit icons; a file that cannot be loaded is reported once and shows nothing.
    const sf::Texture& binTexture();
    const sf::Texture& editTexture();

private:
    sf::Font m_font;
    sf::Image m_mapIcon;
    sf::Image m_menuIcon;
    std::optional<sf::Texture> m_bin;
    std::optional<sf::Texture> m_edit;
    bool m_iconsLoaded = false;

    void loadIcons();
    void loadChooserIcons();
};
