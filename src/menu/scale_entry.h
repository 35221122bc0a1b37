#pragma once
// The three scale entries (width, height, both rows), where a percentage of the image size is typed.
// `entryField` is shared with the hard quiz's typed answer. Only the entry that has the field shows what
// was typed.

#include "menu/scale_sizes.h"
#include "quiz/quiz_state.h"

#include <SFML/Window/Keyboard.hpp>

#include <cstddef>
#include <optional>
#include <string>

inline const char* const scaleEntryPlaceholder = "Podaj skale";
inline const char* const scaleRefusedNotice = "Tej skali nie da sie ustawic:\nbok okna moze miec\nod 1 do 16384 pikseli";

// The largest percentage that can matter, 16384 pixels of a 1-pixel image, has 7 digits; more would run
// out of the entry box.
inline constexpr std::size_t scaleEntryMaxDigits = 7;

EntryField entryFieldOfRow(ScaledSides row);

struct ScaleEntryLook {
    std::string text;
    bool placeholder = true;  // drawn faint (alpha 102) rather than opaque black
};

ScaleEntryLook scaleEntryLook(ScaledSides row, EntryField entryField, const std::string& typedDigits);

// A press on the controls page: the entry box it lies in takes the field with nothing typed; a press
// anywhere else ends typing, whoever had the field.
void pressScaleEntries(std::optional<ScaledSides> boxHit, EntryField& entryField, std::string& typedDigits);

// A key pressed in the menu window while it shows the controls page. Digits of the number row and the
// keypad are appended up to scaleEntryMaxDigits, BackSpace removes the last one, Return ends the entry. Returns the map window's
// new size when Return ends an entry that holds a number; an empty entry applies nothing.
std::optional<sf::Vector2u> typeIntoScaleEntry(sf::Keyboard::Key key, EntryField& entryField, std::string& typedDigits,
                                               sf::Vector2i windowSize, sf::Vector2i imageSize);

// True when `key` is Return in an entry holding a number that asks a side of its row for a size the
// window cannot have (0 or beyond its largest side): the side stays and the menu window says so.
bool typedScaleRefused(sf::Keyboard::Key key, EntryField entryField, const std::string& typedDigits,
                       sf::Vector2i imageSize);
