#pragma once
// The hit rectangles of the menu window's clickable texts, in menu design units, measured at set-up.

#include "menu/scale_presses.h"

#include <SFML/Graphics/Rect.hpp>

struct MenuLayout {
    sf::FloatRect easyButton;
    sf::FloatRect learnButton;
    sf::FloatRect hardButton;
    sf::FloatRect skipButton;
    sf::FloatRect restartButton;
    sf::FloatRect reviewButton;
    ScaleRowsBounds scaleRows;
    sf::FloatRect chooserLink;
    sf::FloatRect backLink;
};
