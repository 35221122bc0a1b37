#pragma once
// The widgets of the quiz screen's two windows, built once per run with their texts, sizes, positions and
// colours. Positions are in map-image pixels (map window) or in the 400 x 1000 design space (menu window).

#include "quiz/marker_batch.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_state.h"

#include <SFML/Graphics.hpp>

#include <string>

struct MapWindowWidgets {
    MapWindowWidgets(const sf::Image& mapImage, const QuizRun& run);

    sf::Texture mapTexture;
    sf::Sprite mapSprite;
    MarkerBatch pointMarkers;
    sf::Text promptText;
    sf::Text scoreText;
    sf::Text menuToggleText;
    sf::Text hintText;
    sf::RectangleShape crossBar1;
    sf::RectangleShape crossBar2;  // with crossBar1, the red X of a wrong answer
};

// One of the three scale rows of the controls page: width, height and both.
struct ScaleRow {
    ScaleRow(const std::string& labelText, float labelY, float baseLine);

    sf::Text label;
    sf::RectangleShape plusH;
    sf::RectangleShape plusV;
    sf::RectangleShape minus;
    sf::Text reset;
    sf::RectangleShape box;
    sf::Text percent;
    sf::Text entry;
};

// The controls page, plus the link back from the chooser page. `menuHeight` is the height the menu window
// reported when it was created.
struct MenuWindowWidgets {
    explicit MenuWindowWidgets(float menuHeight);

    sf::Text modeTitle;
    sf::Text easyButton;
    sf::Text learnButton;
    sf::Text hardButton;
    sf::Text skipButton;
    sf::Text restartButton;
    ScaleRow widthRow;
    ScaleRow heightRow;
    ScaleRow bothRow;
    sf::Text chooserLink;
    sf::Text backLink;
};

inline const sf::Color placeholderEntryColour(0, 0, 0, 102);
inline const sf::Color typedEntryColour(0, 0, 0, 255);

// The hit rectangles of the clickable texts, measured from the widgets.
QuizLayout measureQuizLayout(const MapWindowWidgets& map, const MenuWindowWidgets& menu);

// x = (400 - width of the text's bounds) / 2, for the menu window's centred texts.
void centreInMenu(sf::Text& text, float y);
