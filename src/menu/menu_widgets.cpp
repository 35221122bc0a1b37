#include "menu/menu_widgets.h"

#include "menu/scale_entry.h"
#include "quiz/quiz_texts.h"
#include "shared/design.h"
#include "shared/text_widgets.h"

namespace {

sf::Text makeCentredText(const sf::Font& font, const std::string& string, unsigned size, float y, sf::Color fill)
{
    sf::Text text = makeText(font, string, size, {0.f, y}, fill);
    centreInMenu(text, y);
    return text;
}

sf::RectangleShape makeSignBar(float x, float baseLine, float rotation, sf::Color fill)
{
    return makeBar({35.f, 6.f}, {17.5f, 3.f}, {x, baseLine}, rotation, fill);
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

ScaleRowBounds measureScaleRow(const ScaleRow& row)
{
    return {row.plusH.getGlobalBounds(), row.plusV.getGlobalBounds(), row.minus.getGlobalBounds(),
            row.reset.getGlobalBounds(), row.box.getGlobalBounds()};
}

}  // namespace

void centreInMenu(sf::Text& text, float y)
{
    text.setPosition((static_cast<float>(menuDesignSize.x) - text.getGlobalBounds().width) / 2.f, y);
}

ScaleRow::ScaleRow(const sf::Font& font, const std::string& labelText, float labelY, float baseLine)
    : label(makeCentredText(font, labelText, 24, labelY, sf::Color(0, 238, 238, 255))),
      plusH(makeSignBar(50.f, baseLine, 0.f, sf::Color::Green)),
      plusV(makeSignBar(50.f, baseLine, 90.f, sf::Color::Green)),
      minus(makeSignBar(95.f, baseLine, 0.f, sf::Color::Red)),
      reset(makeText(font, "100%", 30, {122.f, baseLine - 20.f}, sf::Color(0, 0, 0, 255))),
      box(makeEntryBox(baseLine)),
      percent(makeText(font, "%", 25, {377.f, baseLine - 17.f}, sf::Color(0, 0, 0, 255))),
      entry(makeText(font, scaleEntryPlaceholder, 25, {205.f, baseLine - 17.f}, placeholderEntryColour))
{
}

MenuWindowWidgets::MenuWindowWidgets(const sf::Font& font, float menuHeight)
    : modeTitle(makeCentredText(font, modeLabel(Mode::EasyQuiz), 28, 0.f, sf::Color(0, 136, 136, 255))),
      easyButton(makeText(font, "Quiz latwy", 30, {116.f, 40.f}, sf::Color(136, 0, 136, 255))),
      learnButton(makeText(font, "Tryb nauki", 30, {115.5f, 75.f}, sf::Color(136, 0, 136, 255))),
      hardButton(makeText(font, "Quiz trudny", 30, {107.5f, 110.f}, sf::Color(136, 0, 136, 255))),
      skipButton(makeCentredText(font, "Pomin", 30, 150.f, sf::Color(238, 0, 102, 255))),
      restartButton(makeText(font, "Zrestartuj", 30, {118.f, 185.f}, sf::Color(238, 0, 102, 255))),
      reviewButton(makeCentredText(font, "Powtorka", 30, 230.f, sf::Color(136, 0, 136, 255))),
      widthRow(font, "Skala szerokosci okna: 100%", 285.f, 340.f),
      heightRow(font, "Skala wysokosci okna: 100%", 370.f, 425.f),
      bothRow(font, "Zmiany obu skal", 465.f, 520.f),
      chooserLink(makeText(font, "Przejdz do wyboru mapek", 25, {10.f, menuHeight - 35.f}, sf::Color::Magenta)),
      backLink(makeText(font, "Powrot", 25, {10.f, menuHeight - 40.f}, sf::Color::Red))
{
}

MenuLayout measureMenuLayout(const MenuWindowWidgets& menu)
{
    MenuLayout layout;
    layout.easyButton = menu.easyButton.getGlobalBounds();
    layout.learnButton = menu.learnButton.getGlobalBounds();
    layout.hardButton = menu.hardButton.getGlobalBounds();
    layout.skipButton = menu.skipButton.getGlobalBounds();
    layout.restartButton = menu.restartButton.getGlobalBounds();
    layout.reviewButton = menu.reviewButton.getGlobalBounds();
    layout.scaleRows = {measureScaleRow(menu.widthRow), measureScaleRow(menu.heightRow),
                        measureScaleRow(menu.bothRow)};
    layout.chooserLink = menu.chooserLink.getGlobalBounds();
    layout.backLink = menu.backLink.getGlobalBounds();
    return layout;
}
