#pragma once
// The map window's widgets, built once per run with their texts, sizes, positions and colours, in
// map-image pixels.

#include "quiz/map_layout.h"
#include "quiz/marker_batch.h"
#include "quiz/quiz_state.h"
#include "shared/map_picture.h"

#include <SFML/Graphics.hpp>

struct MapWindowWidgets {
    MapWindowWidgets(const sf::Image& mapImage, const QuizProgress& quiz, const sf::Font& font);

    MapPicture mapPicture;
    MarkerBatch pointMarkers;
    sf::Text promptText;
    sf::Text scoreText;
    sf::Text menuToggleText;
    sf::Text hintText;
    sf::Text wrongClickText;  // "To jest ..." beside a point clicked instead of the one asked
    sf::RectangleShape crossBar1;
    sf::RectangleShape crossBar2;  // with crossBar1, the red X of a wrong answer
};

inline constexpr unsigned promptCharacterSize = 30;  // smaller only for a prompt too wide for the map

// Where the prompt's top stands: 90 pixels above the map's bottom edge, or higher when its text (the end
// message with its note) would otherwise reach past the bottom; `textBottom` is measured from its top.
float promptTop(float imageHeight, float textBottom);

// The toggle's rectangles, measured from its text.
MapLayout measureMapLayout(const MapWindowWidgets& map);
