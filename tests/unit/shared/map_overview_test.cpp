#include "shared/map_overview.h"

#include <gtest/gtest.h>

namespace {

// A 5 x 3 image of distinct pixels: red counts the column, green the row.
sf::Image grid()
{
    sf::Image image;
    image.create(5, 3);
    for (unsigned y = 0; y < 3; ++y)
        for (unsigned x = 0; x < 5; ++x)
            image.setPixel(x, y, sf::Color(static_cast<sf::Uint8>(10 * x), static_cast<sf::Uint8>(100 * y), 7,
                                           static_cast<sf::Uint8>(x == 4 ? 0 : 255)));
    return image;
}

}  // namespace

// Every shrunk pixel is the rounded mean of the pixels it covers, alpha included; the pixels are shared
// out as evenly as whole pixels allow, none left out or counted twice.
TEST(MapOverview, ShrunkImageAveragesThePixelsEachCovers)
{
    const sf::Image image = grid();
    const struct {
        sf::Vector2u size;
        sf::Vector2u pixel;
        sf::Color expected;
    } cases[] = {
        {{5, 3}, {3, 2}, image.getPixel(3, 2)},        // the same size: the image itself
        {{1, 1}, {0, 0}, sf::Color(20, 100, 7, 204)},  // everything: columns 0..4, rows 0..2, one column clear
        {{2, 1}, {0, 0}, sf::Color(5, 100, 7, 255)},   // columns 0, 1 (5 * 0 / 2 to 5 * 1 / 2)
        {{2, 1}, {1, 0}, sf::Color(30, 100, 7, 170)},  // columns 2, 3, 4
        {{5, 2}, {4, 0}, sf::Color(40, 0, 7, 0)},      // row 0 alone (3 * 1 / 2 = 1)
        {{5, 2}, {1, 1}, sf::Color(10, 150, 7, 255)},  // rows 1 and 2
    };
    for (const auto& c : cases) {
        const sf::Image shrunk = shrunkImage(image, c.size);
        ASSERT_EQ(shrunk.getSize(), c.size);
        EXPECT_EQ(shrunk.getPixel(c.pixel.x, c.pixel.y), c.expected)
            << c.size.x << "x" << c.size.y << " at " << c.pixel.x << "," << c.pixel.y;
    }
}

TEST(MapOverview, PlaceIsAFifthOfTheMapBelowItsTopRightCorner)
{
    const sf::FloatRect place = mapOverviewPlace(wholeMap({800.f, 600.f}), {790.f, 60.f});
    EXPECT_EQ(place, sf::FloatRect(630.f, 60.f, 160.f, 120.f));
}
