/*
 * Checks that a window keeps its percentage of the image when another image replaces the old one.
 * The first test covers the arithmetic on plain sizes. The others apply it to a MapWindowGeometry,
 * where sizeMeasuredOn names the image the size belongs to and the result tells whether the size
 * changed.
 */
#include "shared/window_rescale.h"

#include <gtest/gtest.h>

namespace {

TEST(ScaleToNewImage, KeepsTheWidthAndHeightPercentages)
{
    const struct {
        const char* what;
        sf::Vector2i window;
        sf::Vector2i oldImage;
        sf::Vector2i newImage;
        sf::Vector2i expected;
    } cases[] = {
        {"150 % of a wide map onto a tall one", {600, 450}, {400, 300}, {300, 400}, {450, 600}},
        {"76 % of Polska onto Swiat", {760, 684}, {1000, 900}, {1600, 832}, {1216, 632}},
        {"a stretched 100 % x 50 % stays so", {400, 150}, {400, 300}, {1600, 832}, {1600, 416}},
        {"the same image", {531, 595}, {1063, 1190}, {1063, 1190}, {531, 595}},
        {"a half pixel rounds up", {3, 3}, {2, 2}, {1, 1}, {2, 2}},
        {"under a half rounds down", {100, 100}, {300, 300}, {200, 400}, {67, 133}},
        {"never below a pixel", {1, 1}, {1600, 1000}, {20, 20}, {1, 1}},
        {"0 and less keep meaning the image's side", {0, -5}, {400, 300}, {300, 400}, {0, -5}},
        {"no old image side to measure by", {500, 500}, {0, 300}, {300, 600}, {500, 1000}},
    };
    // The sides scale separately: 760 of 1000 is 76 %, and 76 % of 832 is 632.32, so 632. With an
    // old width of 0 the width stays 500, while the height still doubles.
    for (const auto& c : cases)
        EXPECT_EQ(scaleToNewImage(c.window, c.oldImage, c.newImage), c.expected) << c.what;
}

TEST(CarrySizeToImage, TheFirstImageOfAProcessTakesTheSavedSizeAsItIs)
{
    MapWindowGeometry map;
    map.size = {760, 684};
    map.imageSize = {1600, 832};
    // sizeMeasuredOn is unset here, so there is no percentage to carry over.
    EXPECT_FALSE(carrySizeToImage(map));
    EXPECT_EQ(map.size, sf::Vector2i(760, 684));
}

TEST(CarrySizeToImage, ALaterImageTakesTheSizeAtTheSamePercentages)
{
    MapWindowGeometry map;
    map.size = {760, 684};
    map.sizeMeasuredOn = sf::Vector2i(1000, 900);
    map.imageSize = {1600, 832};
    EXPECT_TRUE(carrySizeToImage(map));
    EXPECT_EQ(map.size, sf::Vector2i(1216, 632));
    // Once the size counts as measured on the current image, another call must not scale it again.
    map.sizeMeasuredOn = map.imageSize;
    EXPECT_FALSE(carrySizeToImage(map)) << "the same image again";
    EXPECT_EQ(map.size, sf::Vector2i(1216, 632));
}

}  // namespace
