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
// The largest percentage that can matter, 16384 pixels of a 1-pixel image, has 7 digits; more characters
// (a decimal point or comma counts as one) would run out of the entry box.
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
// keypad, and one decimal point or comma (Period, Comma; kept as typed), are appended up to
// scaleEntryMaxDigits characters, BackSpace removes the last one, Return ends the entry. Returns what
// Return asks of the map window when it ends an entry that holds a number (a size beyond `room` or under
// one pixel is refused); an empty entry applies nothing.
std::optional<ScaleChange> typeIntoScaleEntry(sf::Keyboard::Key key, EntryField& entryField, std::string& typedDigits,
                                              sf::Vector2i windowSize, sf::Vector2i imageSize, sf::Vector2i room);
