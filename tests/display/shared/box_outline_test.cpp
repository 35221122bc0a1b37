#include "shared/map_overview.h"

#include "image_compare.h"

#include <gtest/gtest.h>

#include <SFML/Graphics.hpp>

#include <functional>

namespace {

const sf::Color background(200, 220, 240);

sf::Image drawn(const std::function<void(sf::RenderTarget&)>& draw)
{
    sf::RenderTexture texture;
    EXPECT_TRUE(texture.create(120, 90));
    texture.clear(background);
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
        EXPECT_EQ(differingPixels(shape, strip), 0) << "box at " << frame.box.left << ", " << frame.box.top;
        EXPECT_GT(pixelsOtherThan(strip, background), 0) << "box at " << frame.box.left << ", " << frame.box.top;
    }
}

}  // namespace
