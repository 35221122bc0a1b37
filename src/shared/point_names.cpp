#include "shared/point_names.h"

#include <SFML/System/Utf.hpp>

#include <algorithm>
#include <iterator>

namespace {

struct PolishLetter {
    sf::Uint32 codePoint;
    char base;
};

constexpr PolishLetter polishLetters[] = {
    {0x0105, 'a'}, {0x0104, 'A'}, {0x0107, 'c'}, {0x0106, 'C'}, {0x0119, 'e'}, {0x0118, 'E'},
    {0x0142, 'l'}, {0x0141, 'L'}, {0x0144, 'n'}, {0x0143, 'N'}, {0x00F3, 'o'}, {0x00D3, 'O'},
    {0x015B, 's'}, {0x015A, 'S'}, {0x017A, 'z'}, {0x0179, 'Z'}, {0x017C, 'z'}, {0x017B, 'Z'},
};

// The characters as the comparison sees them: base letters, lower case, "_" as a space.
std::u32string comparedForm(const std::string& text)
{
    std::u32string decoded;
    sf::Utf8::toUtf32(text.begin(), text.end(), std::back_inserter(decoded));
    for (char32_t& character : decoded) {
        if (const char base = basePolishLetter(character))
            character = static_cast<char32_t>(base);
        if (character == '_')
            character = ' ';
        if (character >= 'A' && character <= 'Z')
            character = character - U'A' + U'a';
    }
    return decoded;
}

}  // namespace

std::string shownName(const std::string& name)
{
    std::string shown = name;
    std::replace(shown.begin(), shown.end(), '_', ' ');
    return shown;
}

char basePolishLetter(sf::Uint32 codePoint)
{
    for (const PolishLetter& letter : polishLetters)
        if (letter.codePoint == codePoint)
            return letter.base;
    return 0;
}

bool answerMatches(const std::string& typed, const std::string& name)
{
    return comparedForm(typed) == comparedForm(name);
}
