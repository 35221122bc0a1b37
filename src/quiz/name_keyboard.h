#pragma once
// The keys that type a point's name, shared by the hard quiz's answer and the editor's point names:
// letters A to Z (upper case with either Shift), Dash ("-", or "_" with Shift), Space ("_"),
// BackSpace (one character, or everything with left Control) and Return, which ends the entry.

#include <SFML/Window/Keyboard.hpp>

#include <string>

enum class NameKeyResult {
    Edited,   // the key belongs to the name keyboard (the text may be unchanged, e.g. BackSpace on empty)
    Enter,    // Return: the caller checks or confirms the text
    Ignored,  // any other key
};

NameKeyResult applyNameKey(sf::Keyboard::Key key, bool shiftHeld, bool leftControlHeld, std::string& text);
