#pragma once
// New map window sizes asked for by the scale controls of the menu window. The map window stretches the
// map image to its size, so a size is a scale: the window size divided by the image size.

#include <SFML/System/Vector2.hpp>

#include <array>

// The sides of the map window a scale row changes: the width row, the height row and the both row.
enum class ScaledSides { Width, Height, Both };
enum class ScaleButton { Plus, Minus, Reset };

// The rows in the order they stand on the controls page.
inline constexpr std::array<ScaledSides, 3> scaleRowsInOrder{ScaledSides::Width, ScaledSides::Height,
                                                             ScaledSides::Both};

// A side outside 1..largestWindowSide is never asked for. The window system keeps a side in 16 bits, and
// a window of about 2^30 pixels already brings the X client library down; 16384 is also the largest
// viewport common OpenGL drivers draw. It is still far larger than any screen.
inline constexpr long long largestWindowSide = 16384;

// The size after a press on `button` of `row`: plus and minus step by a hundredth of the image (integer
// division, so an image under 100 pixels does not step), reset gives the image's own side.
sf::Vector2u sizeAfterScaleButton(ScaledSides row, ScaleButton button, sf::Vector2i windowSize, sf::Vector2i imageSize);

// The size after a typed percentage: the row's sides become image side * percent / 100, truncated, worked
// out in 64 bits so that no int percentage can overflow.
sf::Vector2u sizeAfterTypedPercent(ScaledSides row, int percent, sf::Vector2i windowSize, sf::Vector2i imageSize);

// False when a typed percentage asks a side of the row for a size the window cannot have, so that side
// stays as it is.
bool typedPercentFits(ScaledSides row, int percent, sf::Vector2i imageSize);
