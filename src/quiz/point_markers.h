#pragma once

#include "quiz/quiz_state.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <vector>

// The 7 x 7 marker of a quiz point, covering pixels x - 3 to x + 3, with its translucent blue outline.
sf::RectangleShape makePointMarker(sf::Vector2i position);

std::vector<sf::RectangleShape> makePointMarkers(const std::vector<QuizPoint>& points);
