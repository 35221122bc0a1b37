#include "shared/name_keyboard.h"

#include "shared/point_names.h"

namespace {

bool isLetter(sf::Keyboard::Key key)
{
    return key >= sf::Keyboard::A && key <= sf::Keyboard::Z;
}

char letterFor(sf::Keyboard::Key key, bool upperCase)
{
    const int offset = key - sf::Keyboard::A;
    return static_cast<char>((upperCase ? 'A' : 'a') + offset);
}

}  // namespace

NameKeyResult applyNameKey(sf::Keyboard::Key key, bool shiftHeld, bool leftControlHeld, std::string& text)
{
    if (isLetter(key)) {
        text += letterFor(key, shiftHeld);
        return NameKeyResult::Edited;
    }
    switch (key) {
    case sf::Keyboard::Dash:
        text += shiftHeld ? '_' : '-';
        return NameKeyResult::Edited;
    case sf::Keyboard::Space:
        text += '_';
        return NameKeyResult::Edited;
    case sf::Keyboard::BackSpace:
        if (leftControlHeld)
            text.clear();
        else if (!text.empty())
            text.pop_back();
        return NameKeyResult::Edited;
    case sf::Keyboard::Return:
        return NameKeyResult::Enter;
    default:
        return NameKeyResult::Ignored;
    }
}

NameKeyResult typeNameKey(const sf::Event::KeyEvent& key, const InputSnapshot& input, std::string& text)
{
    return applyNameKey(key.code, input.shift() || key.shift, input.leftControl, text);
}

NameKeyResult typeIntoName(const sf::Event& event, const InputSnapshot& input, NameEntry entry)
{
    const bool letterKeyBefore = entry.letterKeyJustTyped;
    entry.letterKeyJustTyped = false;
    if (event.type == sf::Event::KeyPressed) {
        const NameKeyResult result = typeNameKey(event.key, input, entry.text);
        entry.letterKeyJustTyped = isLetter(event.key.code);
        return result;
    }
    if (event.type != sf::Event::TextEntered)
        return NameKeyResult::Ignored;
    const char base = basePolishLetter(event.text.unicode);
    if (!base)
        return NameKeyResult::Ignored;
    if (letterKeyBefore && !entry.text.empty())
        entry.text.back() = base;
    else
        entry.text += base;
    return NameKeyResult::Edited;
}

bool isDesignSizeShortcut(const sf::Event& event, const InputSnapshot& input)
{
    if (event.type != sf::Event::KeyPressed)
        return false;
    const bool returnHeld = input.returnKey || event.key.code == sf::Keyboard::Return;
    return input.leftControl && input.leftShift && returnHeld;
}
