#pragma once
// Texts measure and draw with the program's font; tests load the bundled one.

#include <SFML/Graphics/Font.hpp>

#include <string>

inline const sf::Font& programFont()
{
    static const sf::Font font = [] {
        sf::Font loaded;
        loaded.loadFromFile(std::string(MAPOWNIK_SOURCE_DIR) + "/Files/consola.ttf");
        return loaded;
    }();
    return font;
}
