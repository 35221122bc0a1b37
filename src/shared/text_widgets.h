#pragma once
// Building the texts and bars both windows are made of.

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include <string>

sf::Text makeText(const sf::Font& font, const std::string& string, unsigned size, sf::Vector2f position, sf::Color fill);

sf::Text makeOutlinedText(const sf::Font& font, const std::string& string, unsigned size, sf::Vector2f position,
                          sf::Color fill, sf::Color outline, float thickness);

sf::RectangleShape makeBar(sf::Vector2f size, sf::Vector2f origin, sf::Vector2f position, float rotation,
                           sf::Color fill);

// Makes the text's character size smaller, down to `smallestSize`, until its width fits `width`.
void shrinkToWidth(sf::Text& text, float width, unsigned smallestSize);

// The text's global bounds were it to read `string`.
sf::FloatRect boundsWithString(sf::Text text, const char* string);
