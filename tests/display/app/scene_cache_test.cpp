#include "app/scene_cache.h"

#include <gtest/gtest.h>

#include <SFML/Graphics.hpp>

#include <optional>

namespace {

// Translucent squares over a stretched picture: what the map window's layers are made of.
struct Layers {
    sf::Texture picture;
    sf::Color square = sf::Color(0, 0, 119, 155);
    int drawings = 0;

    Layers()
    {
        sf::Image image;
        image.create(8, 6, sf::Color(200, 220, 240));
        image.setPixel(3, 2, sf::Color::Red);
        EXPECT_TRUE(picture.loadFromImage(image));
    }

    void draw(sf::RenderTarget& target)
    {
        ++drawings;
        target.clear(sf::Color::White);
        sf::Sprite sprite(picture);
        sprite.setScale(10.f, 10.f);
        target.draw(sprite);
        sf::RectangleShape shape({11.f, 11.f});
        shape.setFillColor(square);
        for (float x : {5.f, 12.f, 40.f})
            shape.setPosition(x, x / 2), target.draw(shape);
    }
};

sf::Image shown(sf::RenderTexture& target)
{
    target.display();
    return target.getTexture().copyToImage();
}

bool samePixels(const sf::Image& a, const sf::Image& b)
{
    if (a.getSize() != b.getSize())
        return false;
    const std::size_t bytes = 4u * a.getSize().x * a.getSize().y;
    return std::equal(a.getPixelsPtr(), a.getPixelsPtr() + bytes, b.getPixelsPtr());
}

// The caller's part: the square's colour is the layers' look, and the look of the image is the one of
// the last drawing that drew into it.
TEST(SceneCache, ShowsWhatDrawingTheLayersShowsAndRedrawsThemOnlyWhenAskedOrResized)
{
    Layers layers;
    const auto drawLayers = [&layers](sf::RenderTarget& target) { layers.draw(target); };
    sf::RenderTexture direct, cached;
    ASSERT_TRUE(direct.create(80, 60));
    ASSERT_TRUE(cached.create(80, 60));
    SceneCache cache;
    const sf::Color blue(0, 0, 119, 155);

    const struct {
        const char* what;
        sf::Color square;
        int drawings;
    } frames[] = {
        {"first frame, drawn straight", blue, 1},
        {"second frame, the image made", blue, 2},
        {"unchanged", blue, 2},
        {"changed", sf::Color::Green, 3},
        {"unchanged again", sf::Color::Green, 3},
        {"changed once more", sf::Color::Red, 4},
        {"changed in a row, drawn straight", sf::Color::Yellow, 5},
        {"and again", sf::Color::Blue, 6},
        {"unchanged, the image drawn again", sf::Color::Blue, 7},
        {"unchanged, copied", sf::Color::Blue, 7},
        {"changed", sf::Color::Red, 8},
        {"changed in a row, drawn straight", sf::Color::Yellow, 9},
        {"back to the look of the image, copied", sf::Color::Red, 9},
        {"changed, straight after a change", sf::Color::Green, 10},
        {"back again, copied", sf::Color::Red, 10},
        {"unchanged, copied", sf::Color::Red, 10},
    };
    std::optional<sf::Color> last, inImage;
    for (const auto& frame : frames) {
        layers.square = frame.square;
        const bool changed = last && *last != frame.square;
        last = frame.square;
        if (cache.draw(cached, changed, inImage == frame.square, drawLayers))
            inImage = frame.square;
        EXPECT_EQ(layers.drawings, frame.drawings) << frame.what;
        layers.draw(direct);
        --layers.drawings;
        EXPECT_TRUE(samePixels(shown(direct), shown(cached))) << frame.what;
    }
    ASSERT_TRUE(cached.create(70, 50));
    ASSERT_TRUE(direct.create(70, 50));
    EXPECT_TRUE(cache.draw(cached, false, true, drawLayers)) << "a new size needs the image drawn again";
    layers.draw(direct);
    EXPECT_TRUE(samePixels(shown(direct), shown(cached)));
}

TEST(SceneCache, DrawsAStretchedOrHugeWindowStraightIntoItEveryTime)
{
    sf::RenderTexture stretched;
    ASSERT_TRUE(stretched.create(40, 30));
    stretched.setView(sf::View(sf::FloatRect(0, 0, 80, 60)));
    sf::RenderTexture huge;  // more pixels than a 4K screen
    ASSERT_TRUE(huge.create(3841, 2160));
    for (sf::RenderTexture* target : {&stretched, &huge}) {
        Layers layers;
        SceneCache cache;
        for (int frame = 1; frame <= 3; ++frame) {
            cache.draw(*target, false, true, [&layers](sf::RenderTarget& t) { layers.draw(t); });
            EXPECT_EQ(layers.drawings, frame) << target->getSize().x;
        }
    }
}

}  // namespace
