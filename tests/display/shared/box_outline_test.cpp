#include "shared/map_overview.h"

#include <gtest/gtest.h>

#include <SFML/Graphics.hpp>

#include <functional>

namespace {

sf::Image drawn(const std::function<void(sf::RenderTarget&)>& draw)
{
    sf::RenderTexture texture;
    EXPECT_TRUE(texture.create(120, 90));
    texture.clear(sf::Color(200, 220, 240));
    draw(texture);
    texture.display();
    return texture.getTexture().copyToImage();
}

struct FrameCase {
    sf::FloatRect box;
    sf::Color colour;
    float thickness;
};

// The overview's frames: the whole map's and the part shown, whose corners fall between pixels.
const FrameCase frames[] = {
    {{10.f, 12.f, 64.f, 40.f}, sf::Color(40, 40, 40), 2.f},
    {{21.3f, 17.8f, 33.45f, 20.9f}, sf::Color(230, 0, 0), 1.5f},
    {{5.5f, 60.25f, 100.f, 0.5f}, sf::Color(0, 0, 119, 155), 1.5f},
};

TEST(BoxOutline, CoversExactlyThePixelsOfARectangleShapesOutline)
{
    for (const FrameCase& frame : frames) {
        const sf::Image shape = drawn([&frame](sf::RenderTarget& target) {
            sf::RectangleShape box({frame.box.width, frame.box.height});
            box.setPosition(frame.box.left, frame.box.top);
            box.setFillColor(sf::Color::Transparent);
            box.setOutlineColor(frame.colour);
            box.setOutlineThickness(frame.thickness);
            target.draw(box);
        });
        const sf::Image strip = drawn([&frame](sf::RenderTarget& target) {
            drawBoxOutline(target, frame.box, frame.colour, frame.thickness);
        });
        int differing = 0;
        int framePixels = 0;
        for (unsigned y = 0; y < shape.getSize().y; ++y)
            for (unsigned x = 0; x < shape.getSize().x; ++x) {
                differing += shape.getPixel(x, y) != strip.getPixel(x, y);
                framePixels += strip.getPixel(x, y) != sf::Color(200, 220, 240);
            }
        EXPECT_EQ(differing, 0) << "box at " << frame.box.left << ", " << frame.box.top;
        EXPECT_GT(framePixels, 0) << "box at " << frame.box.left << ", " << frame.box.top;
    }
}

}  // namespace
