#include "shared/text_widgets.h"

sf::Text makeText(const sf::Font& font, const std::string& string, unsigned size, sf::Vector2f position, sf::Color fill)
{
    sf::Text text(string, font, size);
    text.setPosition(position);
    text.setFillColor(fill);
    return text;
}

sf::Text makeOutlinedText(const sf::Font& font, const std::string& string, unsigned size, sf::Vector2f position,
                          sf::Color fill, sf::Color outline, float thickness)
{
    sf::Text text = makeText(font, string, size, position, fill);
    text.setOutlineColor(outline);
    text.setOutlineThickness(thickness);
    return text;
}

sf::RectangleShape makeBar(sf::Vector2f size, sf::Vector2f origin, sf::Vector2f position, float rotation,
                           sf::Color fill)
{
    sf::RectangleShape bar(size);
    bar.setOrigin(origin);
    bar.setPosition(position);
    bar.setRotation(rotation);
    bar.setFillColor(fill);
    return bar;
}

void shrinkToWidth(sf::Text& text, float width, unsigned smallestSize)
{
    while (text.getCharacterSize() > smallestSize && text.getLocalBounds().width > width)
        text.setCharacterSize(text.getCharacterSize() - 1);
}

sf::FloatRect boundsWithString(sf::Text text, const char* string)
{
    text.setString(string);
    return text.getGlobalBounds();
}
