#include "shared/map_overview.h"

#include "shared/design.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr float overviewShare = 0.2f;
const sf::Color frameColour(40, 40, 40, 255);
const sf::Color shownPartColour(230, 0, 0, 255);

}  // namespace

void drawBoxOutline(sf::RenderTarget& target, sf::FloatRect box, sf::Color colour, float thickness)
{
    const float right = box.left + box.width;
    const float bottom = box.top + box.height;
    const sf::Vector2f corners[] = {{box.left, box.top}, {right, box.top}, {right, bottom}, {box.left, bottom}};
    const sf::Vector2f outward[] = {{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}};
    sf::Vertex strip[10];
    for (std::size_t k = 0; k < 5; ++k) {
        strip[2 * k] = sf::Vertex(corners[k % 4], colour);
        strip[2 * k + 1] = sf::Vertex(corners[k % 4] + outward[k % 4] * thickness, colour);
    }
    target.draw(strip, 10, sf::TriangleStrip);
}

sf::FloatRect mapOverviewPlace(const MapView& view, sf::Vector2f topRight)
{
    const sf::Vector2f size = view.imageSize * overviewShare;
    return {topRight.x - size.x, topRight.y, size.x, size.y};
}

sf::Image shrunkImage(const sf::Image& image, sf::Vector2u size)
{
    const sf::Vector2u from = image.getSize();
    const sf::Uint8* pixels = image.getPixelsPtr();
    // The image's pixels [first(k), first(k + 1)) along a side make the shrunk pixel k.
    const auto first = [](unsigned k, unsigned fromLength, unsigned toLength) {
        return static_cast<unsigned>(std::uint64_t{k} * fromLength / toLength);
    };
    std::vector<sf::Uint8> shrunk;
    shrunk.reserve(std::size_t{size.x} * size.y * 4);
    std::vector<std::uint64_t> sums(std::size_t{size.x} * 4);
    for (unsigned y = 0; y < size.y; ++y) {
        const unsigned top = first(y, from.y, size.y);
        const unsigned bottom = first(y + 1, from.y, size.y);
        std::fill(sums.begin(), sums.end(), 0);
        for (unsigned v = top; v < bottom; ++v) {
            const sf::Uint8* row = pixels + std::size_t{v} * from.x * 4;
            for (unsigned x = 0; x < size.x; ++x)
                for (unsigned u = first(x, from.x, size.x); u < first(x + 1, from.x, size.x); ++u)
                    for (unsigned channel = 0; channel < 4; ++channel)
                        sums[x * 4 + channel] += row[u * 4 + channel];
        }
        for (unsigned x = 0; x < size.x; ++x) {
            const std::uint64_t width = first(x + 1, from.x, size.x) - first(x, from.x, size.x);
            const std::uint64_t count = std::uint64_t{bottom - top} * width;
            for (unsigned channel = 0; channel < 4; ++channel)
                shrunk.push_back(static_cast<sf::Uint8>((sums[x * 4 + channel] + count / 2) / count));
        }
    }
    sf::Image result;
    result.create(size.x, size.y, shrunk.data());
    return result;
}

void MapOverview::draw(sf::RenderTarget& target, const MapPicture& picture, const MapView& view, sf::Vector2f topRight,
                       const std::vector<sf::Vector2i>& marked)
{
    if (!zoomedIn(view))
        return;
    const sf::FloatRect place = mapOverviewPlace(view, topRight);
    const sf::Texture& map = picture.texture;
    const sf::Vector2u mapSize = map.getSize();
    if (!m_made) {
        m_made = true;
        const auto side = [](float length, unsigned largest) {
            return std::clamp(static_cast<unsigned>(std::lround(length)), 1u, std::max(1u, largest));
        };
        if (mapSize.x > 0 && mapSize.y > 0)
            m_thumbnail.loadFromImage(
                shrunkImage(map.copyToImage(), {side(place.width, mapSize.x), side(place.height, mapSize.y)}));
        m_thumbnail.setSmooth(true);
    }
    const sf::Vector2u thumbnailSize = m_thumbnail.getSize();
    if (thumbnailSize.x > 0 && thumbnailSize.y > 0) {
        sf::Sprite thumbnail(m_thumbnail);
        thumbnail.setPosition(place.left, place.top);
        thumbnail.setScale(place.width / static_cast<float>(thumbnailSize.x),
                           place.height / static_cast<float>(thumbnailSize.y));
        // The averages of an opaque map are opaque: blending would only read the pixels under it.
        target.draw(thumbnail, picture.opaque ? sf::BlendNone : sf::BlendAlpha);
    }
    drawBoxOutline(target, place, frameColour, 2.f);
    const sf::FloatRect shown = visibleMapPart(view);
    drawBoxOutline(target,
                   {place.left + shown.left * overviewShare, place.top + shown.top * overviewShare,
                    shown.width * overviewShare, shown.height * overviewShare},
                   shownPartColour, 1.5f);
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
