#pragma once

#include <SFML/Graphics/Text.hpp>

#include <string>

// Gives an sf::Text the string the logic holds, re-laying it out only when the string changed.
class TextBinding {
public:
    explicit TextBinding(sf::Text& text) : m_text(text), m_shown(text.getString().toAnsiString()) {}

    // True when the string changed.
    bool show(const std::string& string)
    {
        if (string == m_shown)
            return false;
        m_shown = string;
        m_text.setString(string);
        return true;
    }

private:
    sf::Text& m_text;
    std::string m_shown;
};
