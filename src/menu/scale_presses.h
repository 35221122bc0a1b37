#pragma once
// A mouse press on the scale rows of the controls page, in menu design coordinates.

#include "menu/scale_sizes.h"
#include "quiz/quiz_state.h"

#include <SFML/Graphics/Rect.hpp>

#include <array>
#include <optional>
#include <string>

// Where one row's controls lie (their global bounds); a plus button is hit through either of its bars.
struct ScaleRowBounds {
    sf::FloatRect plusH;
    sf::FloatRect plusV;
    sf::FloatRect minus;
    sf::FloatRect reset;
    sf::FloatRect box;
};

// Width, height and both rows, in that order.
using ScaleRowsBounds = std::array<ScaleRowBounds, scaleRowsInOrder.size()>;

// Applies a press at `point`: returns what the plus, minus or reset button hit asks of the map window (a
// size beyond `room` is refused), and moves the entry field (an entry box takes it, anything else ends
// typing).
std::optional<ScaleChange> pressScaleRows(sf::Vector2f point, const ScaleRowsBounds& rows, sf::Vector2i windowSize,
                                          sf::Vector2i imageSize, sf::Vector2i room, EntryField& entryField,
                                          std::string& typedDigits);
