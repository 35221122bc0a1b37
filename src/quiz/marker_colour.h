#pragma once

#include "quiz/quiz_state.h"

#include <SFML/Graphics/Color.hpp>

// A marked point is orange in the first half of each blink second.
bool markedPointOrange(int blinkMilliseconds);

// A marker's fill colour for its point's status: red open, green found, and a marked point orange in the
// first half of each blink second and green in the second; any other status keeps `current`.
sf::Color markerColour(PointStatus status, int blinkMilliseconds, sf::Color current);

// The fill colour of a point the quiz does not ask (a review's points not due): paler, still opaque.
sf::Color dimmedMarkerColour(sf::Color colour);
