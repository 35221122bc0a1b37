#pragma once
// The hit rectangles of the quiz screen's clickable texts, measured from their sf::Text at set-up: in
// map-image pixels for the map window, in the 400 x 1000 design space for the menu window.

#include "menu/scale_presses.h"

#include <SFML/Graphics/Rect.hpp>

struct QuizLayout {
    sf::FloatRect menuToggleHidden;  // menuToggleText reading "Pokaz menu"
    sf::FloatRect menuToggleShown;   // menuToggleText reading "Ukryj menu"

    sf::FloatRect easyButton;
    sf::FloatRect learnButton;
    sf::FloatRect hardButton;
    sf::FloatRect skipButton;
    sf::FloatRect restartButton;  // also the restart area of the map window, in map-image pixels
    ScaleRowsBounds scaleRows;
    sf::FloatRect chooserLink;
    sf::FloatRect backLink;
};
