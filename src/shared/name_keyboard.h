#pragma once
// The keys that type a point's name, shared by the hard quiz's answer and the editor's point names:
// letters A to Z (upper case with either Shift), Dash ("-", or "_" with Shift), Space ("_"),
// BackSpace (one character, or everything with left Control) and Return, which ends the entry.

#include "shared/input_snapshot.h"

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <string>

enum class NameKeyResult {
    Edited,   // the key belongs to the name keyboard (the text may be unchanged, e.g. BackSpace on empty)
    Enter,    // Return: the caller checks or confirms the text
    Ignored,  // any other key
};

NameKeyResult applyNameKey(sf::Keyboard::Key key, bool shiftHeld, bool leftControlHeld, std::string& text);

// A key press typed into a name. Shift counts when the keyboard holds it or the event recorded it (a
// quickly typed capital may have its Shift released before the event is handled); Control counts only
// when the keyboard holds the left one, which the event's flag cannot tell from the right one.
NameKeyResult typeNameKey(const sf::Event::KeyEvent& key, const InputSnapshot& input, std::string& text);

// Left Control, left Shift and Return held at a key press: the window goes back to its design size.
bool isDesignSizeShortcut(const sf::Event& event, const InputSnapshot& input);
