#pragma once
// The keys that type a point's name, shared by the hard quiz's answer and the editor's point names:
// letters A to Z (upper case with either Shift), Dash ("-", or "_" with Shift), Space ("_"),
// BackSpace (one character, or everything with left Control) and Return, which ends the entry. Polish
// letters come as the text the window system makes of the keys and are typed as their base letters.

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

// Where a name is being typed: its text, and whether the last event was a letter key that typed its
// plain letter. A layout that types a Polish letter with AltGr and a letter key delivers that key's press
// and then the text; the text then takes the place of the plain letter.
struct NameEntry {
    std::string& text;
    bool& letterKeyJustTyped;
};

// One event of the window where the name is typed: a key press as typeNameKey takes it, or a Polish
// letter of the text the window system delivered (TextEntered). Other events are Ignored.
NameKeyResult typeIntoName(const sf::Event& event, const InputSnapshot& input, NameEntry entry);

// Left Control, left Shift and Return held at a key press: the window goes back to its design size.
bool isDesignSizeShortcut(const sf::Event& event, const InputSnapshot& input);
