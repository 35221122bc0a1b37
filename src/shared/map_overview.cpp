#include "shared/map_overview.h"

#include "shared/design.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>

namespace {

constexpr float overviewShare = 0.2f;
const sf::Color frameColour(40, 40, 40, 255);
const sf::Color shownPartColour(230, 0, 0, 255);

sf::RectangleShape outlinedBox(sf::FloatRect box, sf::Color outline, float thickness)
{
    sf::RectangleShape shape({box.width, box.height});
    shape.setPosition(box.left, box.top);
    shape.setFillColor(sf::Color::Transparent);
    shape.setOutlineColor(outline);
    shape.setOutlineThickness(thickness);
    return shape;
}

}  // namespace

sf::FloatRect mapOverviewPlace(const MapView& view, sf::Vector2f topRight)
{
    const sf::Vector2f size = view.imageSize * overviewShare;
    return {topRight.x - size.x, topRight.y, size.x, size.y};
}

void drawMapOverview(sf::RenderTarget& target, const sf::Texture& map, const MapView& view, sf::Vector2f topRight,
                     const std::vector<sf::Vector2i>& marked)
{
    if (!zoomedIn(view))
        return;
    const sf::FloatRect place = mapOverviewPlace(view, topRight);
    sf::Sprite thumbnail(map);
    thumbnail.setPosition(place.left, place.top);
    thumbnail.setScale(place.width / view.imageSize.x, place.height / view.imageSize.y);
    target.draw(thumbnail);
    target.draw(outlinedBox(place, frameColour, 2.f));
    const sf::FloatRect shown = visibleMapPart(view);
    target.draw(outlinedBox({place.left + shown.left * overviewShare, place.top + shown.top * overviewShare,
                             shown.width * overviewShare, shown.height * overviewShare},
                            shownPartColour, 1.5f));
    constexpr float dotSide = 5.f;
    sf::RectangleShape dot({dotSide, dotSide});
    dot.setFillColor(markedOrange);
    dot.setOrigin(dotSide / 2, dotSide / 2);
    for (sf::Vector2i point : marked) {
        dot.setPosition(place.left + static_cast<float>(point.x) * overviewShare,
                        place.top + static_cast<float>(point.y) * overviewShare);
        target.draw(dot);
    }
}
