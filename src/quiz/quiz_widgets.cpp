#include "quiz/quiz_widgets.h"

#include "app/globals.h"
#include "quiz/point_markers.h"
#include "quiz/quiz_texts.h"

namespace {

constexpr float menuDesignWidth = 400.f;

sf::Text makeText(const std::string& string, unsigned size, sf::Vector2f position, sf::Color fill)
{
    sf::Text text(string, font, size);
    text.setPosition(position);
    text.setFillColor(fill);
    return text;
}

sf::Text makeOutlinedText(const std::string& string, unsigned size, sf::Vector2f position, sf::Color fill,
                          sf::Color outline, float thickness)
{
    sf::Text text = makeText(string, size, position, fill);
    text.setOutlineColor(outline);
    text.setOutlineThickness(thickness);
    return text;
}

sf::Text makeCentredText(const std::string& string, unsigned size, float y, sf::Color fill)
{
    sf::Text text = makeText(string, size, {0.f, y}, fill);
    centreInMenu(text, y);
    return text;
}

sf::RectangleShape makeBar(sf::Vector2f size, sf::Vector2f origin, sf::Vector2f position, float rotation,
                           sf::Color fill)
{
    sf::RectangleShape bar(size);
    bar.setOrigin(origin);
    bar.setPosition(position);
    bar.setRotation(rotation);
    bar.setFillColor(fill);
    return bar;
}

sf::RectangleShape makeSignBar(float x, float baseLine, float rotation, sf::Color fill)
{
    return makeBar({35.f, 6.f}, {17.5f, 3.f}, {x, baseLine}, rotation, fill);
}

sf::RectangleShape makeCrossBar(float rotation)
{
    return makeBar({15.f, 60.f}, {7.5f, 30.f}, {450.f, static_cast<float>(imgsizey) - 60.f}, rotation,
                   sf::Color::Red);
}

sf::RectangleShape makeEntryBox(float baseLine)
{
    sf::RectangleShape box({170.f, 35.f});
    box.setPosition(200.f, baseLine - 18.f);
    box.setFillColor(sf::Color(0, 0, 0, 24));
    box.setOutlineColor(sf::Color(0, 0, 0, 255));
    box.setOutlineThickness(2.f);
    return box;
}

sf::FloatRect boundsWithString(sf::Text text, const char* string)
{
    text.setString(string);
    return text.getGlobalBounds();
}

ScaleRowBounds measureScaleRow(const ScaleRow& row)
{
    return {row.plusH.getGlobalBounds(), row.plusV.getGlobalBounds(), row.minus.getGlobalBounds(),
            row.reset.getGlobalBounds(), row.box.getGlobalBounds()};
}

}  // namespace

void centreInMenu(sf::Text& text, float y)
{
    text.setPosition((menuDesignWidth - text.getGlobalBounds().width) / 2.f, y);
}

MapWindowWidgets::MapWindowWidgets(const sf::Image& mapImage, const QuizRun& run)
    : pointMarkers(makePointMarkers(run.pointXs, run.pointYs)),
      promptText(makeOutlinedText(run.promptText, 30, {50.f, static_cast<float>(imgsizey) - 90.f}, sf::Color::Blue,
                                  sf::Color::White, 1.f)),
      scoreText(makeOutlinedText(run.scoreText, 30, {20.f, 20.f}, sf::Color(0, 136, 0, 255), sf::Color::White, 1.f)),
      menuToggleText(makeOutlinedText(menuToggleLabel(false), 35, {0.f, 5.f}, sf::Color::Yellow, sf::Color::Black, 2.5f)),
      hintText(makeText(run.hintText, 25, {495.f, static_cast<float>(imgsizey) - 68.f}, sf::Color(255, 153, 34, 170))),
      crossBar1(makeCrossBar(45.f)),
      crossBar2(makeCrossBar(-45.f))
{
    mapTexture.loadFromImage(mapImage);
    mapSprite.setTexture(mapTexture, true);
    menuToggleText.setPosition(static_cast<float>(imgsizex) - menuToggleText.getGlobalBounds().width - 15.f, 5.f);
}

ScaleRow::ScaleRow(const std::string& labelText, float labelY, float baseLine)
    : label(makeCentredText(labelText, 24, labelY, sf::Color(0, 238, 238, 255))),
      plusH(makeSignBar(50.f, baseLine, 0.f, sf::Color::Green)),
      plusV(makeSignBar(50.f, baseLine, 90.f, sf::Color::Green)),
      minus(makeSignBar(95.f, baseLine, 0.f, sf::Color::Red)),
      reset(makeText("100%", 30, {122.f, baseLine - 20.f}, sf::Color(0, 0, 0, 255))),
      box(makeEntryBox(baseLine)),
      percent(makeText("%", 25, {377.f, baseLine - 17.f}, sf::Color(0, 0, 0, 255))),
      entry(makeText("Podaj skale", 25, {205.f, baseLine - 17.f}, placeholderEntryColour))
{
}

MenuWindowWidgets::MenuWindowWidgets(float menuHeight)
    : modeTitle(makeCentredText(modeLabel(1), 28, 0.f, sf::Color(0, 136, 136, 255))),
      easyButton(makeText("Quiz latwy", 30, {116.f, 40.f}, sf::Color(136, 0, 136, 255))),
      learnButton(makeText("Tryb nauki", 30, {115.5f, 75.f}, sf::Color(136, 0, 136, 255))),
      hardButton(makeText("Quiz trudny", 30, {107.5f, 110.f}, sf::Color(136, 0, 136, 255))),
      skipButton(makeCentredText("Pomin", 30, 150.f, sf::Color(238, 0, 102, 255))),
      restartButton(makeText("Zrestartuj", 30, {118.f, 185.f}, sf::Color(238, 0, 102, 255))),
      widthRow("Skala szerokosci okna: 100%", 285.f, 340.f),
      heightRow("Skala wysokosci okna: 100%", 370.f, 425.f),
      bothRow("Zmiany obu skal", 465.f, 520.f),
      chooserLink(makeText("Przejdz do wyboru mapek", 25, {10.f, menuHeight - 35.f}, sf::Color::Magenta)),
      backLink(makeText("Powrot", 25, {10.f, menuHeight - 40.f}, sf::Color::Red))
{
}

QuizLayout measureQuizLayout(const MapWindowWidgets& map, const MenuWindowWidgets& menu)
{
    QuizLayout layout;
    layout.menuToggleHidden = boundsWithString(map.menuToggleText, menuToggleLabel(false));
    layout.menuToggleShown = boundsWithString(map.menuToggleText, menuToggleLabel(true));
    layout.easyButton = menu.easyButton.getGlobalBounds();
    layout.learnButton = menu.learnButton.getGlobalBounds();
    layout.hardButton = menu.hardButton.getGlobalBounds();
    layout.skipButton = menu.skipButton.getGlobalBounds();
    layout.restartButton = menu.restartButton.getGlobalBounds();
    layout.scaleRows = {measureScaleRow(menu.widthRow), measureScaleRow(menu.heightRow),
                        measureScaleRow(menu.bothRow)};
    layout.chooserLink = menu.chooserLink.getGlobalBounds();
    layout.backLink = menu.backLink.getGlobalBounds();
    return layout;
}
