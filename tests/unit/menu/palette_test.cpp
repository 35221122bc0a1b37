#include "menu/palette.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(MapPalette, RunsOnceAroundTheWheelInSixRamps)
{
    const std::vector<sf::Color> palette = buildMapPalette();
    ASSERT_EQ(palette.size(), 1533u);
    struct Case {
        std::size_t index;
        sf::Color colour;
    };
    const Case cases[] = {{0, {255, 0, 0}},     {255, {255, 255, 0}}, {256, {254, 255, 0}}, {510, {0, 255, 0}},
                          {511, {0, 255, 0}},   {766, {0, 255, 255}}, {767, {0, 254, 255}}, {1021, {0, 0, 255}},
                          {1022, {0, 0, 255}},  {1277, {255, 0, 255}}, {1278, {255, 0, 254}}, {1532, {255, 0, 0}}};
    for (const Case& c : cases)
        EXPECT_EQ(palette[c.index], c.colour) << "entry " << c.index;
}

TEST(MapPalette, NeighboursDifferInOneChannelByAtMostOne)
{
    const std::vector<sf::Color> palette = buildMapPalette();
    for (std::size_t i = 1; i < palette.size(); ++i) {
        const int change = std::abs(palette[i].r - palette[i - 1].r) + std::abs(palette[i].g - palette[i - 1].g) +
                           std::abs(palette[i].b - palette[i - 1].b);
        EXPECT_LE(change, 1) << "entry " << i;
        EXPECT_EQ(palette[i].a, 255);
    }
}

TEST(MapPalette, LabelsSpreadEvenlyFromRed)
{
    const std::vector<sf::Color> palette = buildMapPalette();
    using Colours = std::vector<sf::Color>;
    EXPECT_EQ(mapLabelColours(palette, 3), (Colours{sf::Color::Red, sf::Color::Green, sf::Color::Blue}));
    EXPECT_EQ(mapLabelColours(palette, 2), (Colours{sf::Color::Red, sf::Color::Cyan}));
    EXPECT_EQ(mapLabelColours(palette, 1), (Colours{sf::Color::Red}));
    EXPECT_TRUE(mapLabelColours(palette, 0).empty());
    EXPECT_EQ(mapLabelColours(palette, 4)[3], palette[3 * 383]);
}

TEST(MapPalette, StepIsTheWholeWheelOverTheMapCount)
{
    EXPECT_EQ(paletteStep(3), 511u);
    EXPECT_EQ(paletteStep(2), 766u);
    EXPECT_EQ(paletteStep(1533), 1u);
    EXPECT_EQ(paletteStep(2000), 0u);
    EXPECT_EQ(paletteStep(0), 0u);
}

}  // namespace
