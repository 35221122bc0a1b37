#include "shared/notice.h"

#include "shared/text_widgets.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {

constexpr unsigned largestCharacterSize = 22;
constexpr unsigned smallestCharacterSize = 8;
constexpr float bandMargin = 6.f;
const sf::Color bandColour(255, 240, 190, 230);
const sf::Color noticeTextColour(120, 0, 0);

sf::Text fittingText(const sf::Font& font, const std::string& string, float width)
{
    sf::Text text(string, font, largestCharacterSize);
    shrinkToWidth(text, width, smallestCharacterSize);
    return text;
}

}  // namespace

void reportShownText(const char* kind, const std::string& text)
{
    if (!std::getenv("MAPOWNIK_TEST_HOOKS"))
        return;
    std::string oneLine = text;
    for (std::size_t at = oneLine.find('\n'); at != std::string::npos; at = oneLine.find('\n', at))
        oneLine.replace(at, 1, " / ");
    std::cerr << kind << ": " << oneLine << "\n";
}

void showNotice(Notice& notice, const std::string& text)
{
    notice.text = text;
    notice.ticksLeft = noticeTicks;
    reportShownText("notice", text);
}

void tickNotice(Notice& notice)
{
    if (notice.ticksLeft > 0)
        notice.ticksLeft -= 1;
}

void endNoticeOnAction(Notice& notice, const sf::Event& event)
{
    const bool action = event.type == sf::Event::MouseButtonPressed || event.type == sf::Event::KeyPressed;
    if (action && notice.ticksLeft <= noticeTicks - noticeGraceTicks)
        notice.ticksLeft = 0;
}

std::string shownNotice(const Notice& notice)
{
    return notice.ticksLeft > 0 ? notice.text : std::string();
}

void drawNotice(sf::RenderTarget& target, const sf::Font& font, const std::string& text, const sf::FloatRect& area)
{
    if (text.empty())
        return;
    sf::Text shown = fittingText(font, text, area.width - 2 * bandMargin);
    shown.setFillColor(noticeTextColour);
    const sf::FloatRect bounds = shown.getLocalBounds();
    const float bandHeight = std::min(area.height, bounds.top + bounds.height + 2 * bandMargin);
    sf::RectangleShape band({area.width, bandHeight});
    band.setPosition(area.left, area.top);
    band.setFillColor(bandColour);
    shown.setPosition(area.left + (area.width - bounds.width) / 2.f - bounds.left, area.top + bandMargin);
    target.draw(band);
    target.draw(shown);
}
