#pragma once
// New map window sizes asked for by the scale controls of the menu window. The map window stretches the
// map image to its size, so a size is a scale: the window size divided by the image size.

#include <SFML/System/Vector2.hpp>

#include <array>
#include <string>

// The sides of the map window a scale row changes: the width row, the height row and the both row.
enum class ScaledSides { Width, Height, Both };
enum class ScaleButton { Plus, Minus, Reset };

// The rows in the order they stand on the controls page.
inline constexpr std::array<ScaledSides, 3> scaleRowsInOrder{ScaledSides::Width, ScaledSides::Height,
                                                             ScaledSides::Both};

// A typed percentage is kept in millionths of a percent ("50.5" is 50 500 000), so sizes come out exact.
inline constexpr long long percentMillionths = 1000000;

// What a scale control asks of the map window: its new size, or a refusal when a side the row changes
// would leave 1..room (the sides then stay as they are).
struct ScaleChange {
    sf::Vector2u size;
    bool refused = false;

    bool operator==(const ScaleChange& other) const { return size == other.size && refused == other.refused; }
};

// The size after a press on `button` of `row`: plus and minus step by a hundredth of the image (integer
// division, so an image under 100 pixels does not step), reset gives the image's own side. `room` is the
// largest size the window may take (windowRoom).
ScaleChange sizeAfterScaleButton(ScaledSides row, ScaleButton button, sf::Vector2i windowSize, sf::Vector2i imageSize,
                                 sf::Vector2i room);

// The size after a typed percentage (in millionths of a percent): the row's sides become image side *
// percent / 100, truncated, worked out in 64 bits.
ScaleChange sizeAfterTypedPercent(ScaledSides row, long long percentInMillionths, sf::Vector2i windowSize,
                                  sf::Vector2i imageSize, sf::Vector2i room);

// What the menu window says when a scale is refused.
std::string scaleRefusalText(sf::Vector2i room);
