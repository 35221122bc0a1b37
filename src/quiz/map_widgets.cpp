#include "quiz/map_widgets.h"

#include "quiz/point_markers.h"
#include "quiz/quiz_texts.h"
#include "shared/text_widgets.h"

#include <algorithm>

namespace {

sf::RectangleShape makeCrossBar(float rotation, float imageHeight)
{
    return makeBar({15.f, 60.f}, {7.5f, 30.f}, {450.f, imageHeight - 60.f}, rotation, sf::Color::Red);
}

constexpr float scoreMargin = 20.f;
constexpr float gapBetweenTexts = 10.f;
constexpr unsigned smallestScoreSize = 12;

// The score line is widest with a score of eight characters (0.333333) and nothing found yet.
std::string widestScoreLine(int pointCount)
{
    return scoreLine(1.0 / 3.0, pointCount, 0);
}

// The score line at (20, 20) when its widest text leaves room before the menu toggle, else below the
// toggle; smaller when the image is too narrow for it.
void placeScoreLine(sf::Text& scoreText, const sf::Text& menuToggleText, int pointCount, float imageWidth)
{
    sf::Text widest = scoreText;
    widest.setString(widestScoreLine(pointCount));
    shrinkToWidth(widest, imageWidth - 2 * scoreMargin, smallestScoreSize);
    scoreText.setCharacterSize(widest.getCharacterSize());
    const sf::FloatRect toggle = boundsWithString(menuToggleText, menuToggleLabel(true));
    const bool besideToggle = scoreMargin + widest.getGlobalBounds().width + gapBetweenTexts <= toggle.left;
    scoreText.setPosition(scoreMargin, besideToggle ? scoreMargin : toggle.top + toggle.height + gapBetweenTexts);
}

}  // namespace

MapWindowWidgets::MapWindowWidgets(const sf::Image& mapImage, const QuizProgress& quiz, const sf::Font& font)
    : pointMarkers(makePointMarkers(quiz.points)),
      promptText(makeOutlinedText(font, quiz.promptText, promptCharacterSize, {50.f, promptTop(static_cast<float>(mapImage.getSize().y), 0.f)},
                                  sf::Color::Blue, sf::Color::White, 1.f)),
      scoreText(makeOutlinedText(font, quiz.scoreText, 30, {20.f, 20.f}, sf::Color(0, 136, 0, 255), sf::Color::White,
                                 1.f)),
      menuToggleText(makeOutlinedText(font, menuToggleLabel(false), 35, {0.f, 5.f}, sf::Color::Yellow,
                                      sf::Color::Black, 2.5f)),
      hintText(makeText(font, quiz.hintText, 25, {495.f, static_cast<float>(mapImage.getSize().y) - 68.f},
                        sf::Color(255, 153, 34, 170))),
      wrongClickText(makeOutlinedText(font, "", 24, {0.f, 0.f}, sf::Color(120, 0, 0), sf::Color::White, 2.f)),
      crossBar1(makeCrossBar(45.f, static_cast<float>(mapImage.getSize().y))),
      crossBar2(makeCrossBar(-45.f, static_cast<float>(mapImage.getSize().y)))
{
    loadMapPicture(mapImage, mapPicture);
    menuToggleText.setPosition(static_cast<float>(mapImage.getSize().x) - menuToggleText.getGlobalBounds().width - 15.f,
                               5.f);
    placeScoreLine(scoreText, menuToggleText, pointCount(quiz), static_cast<float>(mapImage.getSize().x));
}

float promptTop(float imageHeight, float textBottom)
{
    constexpr float usualDistanceFromBottom = 90.f;
    constexpr float bottomMargin = 10.f;
    return std::min(imageHeight - usualDistanceFromBottom, imageHeight - bottomMargin - textBottom);
}

MapLayout measureMapLayout(const MapWindowWidgets& map)
{
    MapLayout layout;
    layout.menuToggleHidden = boundsWithString(map.menuToggleText, menuToggleLabel(false));
    layout.menuToggleShown = boundsWithString(map.menuToggleText, menuToggleLabel(true));
    return layout;
}
