#pragma once
// The menu window's controls page and the link back from the chooser page, built once per run, in menu
// design units.

#include "menu/menu_layout.h"

#include <SFML/Graphics.hpp>

#include <string>

// One of the three scale rows of the controls page: width, height and both.
struct ScaleRow {
    ScaleRow(const sf::Font& font, const std::string& labelText, float labelY, float baseLine);

    sf::Text label;
    sf::RectangleShape plusH;
    sf::RectangleShape plusV;
    sf::RectangleShape minus;
    sf::Text reset;
    sf::RectangleShape box;
    sf::Text percent;
    sf::Text entry;
};

// `menuHeight` is the height the menu window reported when it was created.
struct MenuWindowWidgets {
    MenuWindowWidgets(const sf::Font& font, float menuHeight);

    sf::Text modeTitle;
    sf::Text easyButton;
    sf::Text learnButton;
    sf::Text hardButton;
    sf::Text skipButton;
    sf::Text restartButton;
    sf::Text reviewButton;
    ScaleRow widthRow;
    ScaleRow heightRow;
    ScaleRow bothRow;
    sf::Text chooserLink;
    sf::Text backLink;
};

inline const sf::Color placeholderEntryColour(0, 0, 0, 102);
inline const sf::Color typedEntryColour(0, 0, 0, 255);

MenuLayout measureMenuLayout(const MenuWindowWidgets& menu);

// x = (design width - width of the text's bounds) / 2, for the menu window's centred texts.
void centreInMenu(sf::Text& text, float y);
