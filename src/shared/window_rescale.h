#pragma once
// When the map window shows another image, it keeps the width and height percentages it had of the image
// before: 76 % × 76 % of one map becomes 76 % × 76 % of the next, and a stretched 100 % × 50 % stays so.
// The settings file holds the window's size in pixels; the size is carried to the new image when the
// window opens on it.

#include "shared/program_state.h"

#include <SFML/System/Vector2.hpp>

// The window size `window`, measured on an image of `oldImage` pixels, at the same percentages of
// `newImage`: each side times the new image's side over the old one's, rounded to the nearest pixel
// (halves away from zero) and never below 1. A side of 0 or less stands for the image's own side and stays
// as it is, and so does a side when the old image's is not positive.
sf::Vector2i scaleToNewImage(sf::Vector2i window, sf::Vector2i oldImage, sf::Vector2i newImage);

// Carries `map.size` from the image it was measured on (`map.sizeMeasuredOn`) to `map.imageSize`, the
// image about to be shown. The first image a process shows takes the size as it is. True when the size
// changed.
bool carrySizeToImage(MapWindowGeometry& map);

// Shrinks `map.size` to the largest size of the same proportions that `map.room` holds, when it does not
// fit (fittedToRoom). True when the size changed.
bool fitSizeToRoom(MapWindowGeometry& map);
