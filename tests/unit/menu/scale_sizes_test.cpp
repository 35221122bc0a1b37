#include "menu/scale_sizes.h"
#include "shared/screen_room.h"

#include <gtest/gtest.h>

namespace {

// The window system's limit as the room, unless a case names a screen's.
const sf::Vector2i largestRoom{largestWindowSide, largestWindowSide};

struct ButtonCase {
    ScaledSides row;
    ScaleButton button;
    sf::Vector2i window, image;
    sf::Vector2u expected;
    bool refused = false;
    sf::Vector2i room = largestRoom;
    friend void PrintTo(const ButtonCase& c, std::ostream* os)
    {
        *os << "row " << static_cast<int>(c.row) << " button " << static_cast<int>(c.button) << " window " << c.window.x
            << "x" << c.window.y << " image " << c.image.x << "x" << c.image.y;
    }
};

class ScaleButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ScaleButtons, GiveTheNewMapWindowSize)
{
    const ButtonCase& c = GetParam();
    EXPECT_EQ(sizeAfterScaleButton(c.row, c.button, c.window, c.image, c.room), (ScaleChange{c.expected, c.refused}));
}

using R = ScaledSides;
using B = ScaleButton;

INSTANTIATE_TEST_SUITE_P(
    Steps, ScaleButtons,
    ::testing::Values(
        // A hundredth of the image per step, truncated: 1063 / 100 = 10, 1190 / 100 = 11.
        ButtonCase{R::Width, B::Plus, {1063, 1190}, {1063, 1190}, {1073, 1190}},
        ButtonCase{R::Width, B::Minus, {1063, 1190}, {1063, 1190}, {1053, 1190}},
        ButtonCase{R::Height, B::Plus, {1063, 1190}, {1063, 1190}, {1063, 1201}},
        ButtonCase{R::Height, B::Minus, {1063, 1190}, {1063, 1190}, {1063, 1179}},
        ButtonCase{R::Both, B::Plus, {500, 600}, {1063, 1190}, {510, 611}},
        ButtonCase{R::Both, B::Minus, {500, 600}, {1063, 1190}, {490, 589}},
        // Resets give the image's own side for the row's sides only.
        ButtonCase{R::Width, B::Reset, {500, 600}, {1063, 1190}, {1063, 600}},
        ButtonCase{R::Height, B::Reset, {500, 600}, {1063, 1190}, {500, 1190}},
        ButtonCase{R::Both, B::Reset, {500, 600}, {1063, 1190}, {1063, 1190}},
        // An image under 100 pixels has a step of 0.
        ButtonCase{R::Width, B::Plus, {99, 50}, {99, 50}, {99, 50}},
        ButtonCase{R::Both, B::Minus, {99, 50}, {99, 50}, {99, 50}},
        // Sides up to the room are allowed.
        ButtonCase{R::Width, B::Plus, {5000, 300}, {1000, 300}, {5010, 300}}));

INSTANTIATE_TEST_SUITE_P(
    Limits, ScaleButtons,
    ::testing::Values(
        // A side that would reach 0 or less is refused and the size stays, also the other side of the
        // both row.
        ButtonCase{R::Width, B::Minus, {10, 600}, {1000, 600}, {10, 600}, true},
        ButtonCase{R::Width, B::Minus, {11, 600}, {1000, 600}, {1, 600}},
        ButtonCase{R::Height, B::Minus, {800, 6}, {800, 600}, {800, 6}, true},
        ButtonCase{R::Both, B::Minus, {500, 6}, {1000, 600}, {500, 6}, true},
        // The window system's largest side is the end of the plus steps.
        ButtonCase{R::Width, B::Plus, {16380, 600}, {1000, 600}, {16380, 600}, true},
        ButtonCase{R::Both, B::Plus, {16374, 16374}, {1000, 600}, {16384, 16380}},
        ButtonCase{R::Both, B::Plus, {16374, 16379}, {1000, 600}, {16374, 16379}, true},
        // A screen's usable area ends them sooner: exactly its side is taken, one step beyond is refused.
        ButtonCase{R::Width, B::Plus, {2550, 600}, {1000, 600}, {2560, 600}, false, {2560, 1570}},
        ButtonCase{R::Width, B::Plus, {2551, 600}, {1000, 600}, {2551, 600}, true, {2560, 1570}},
        ButtonCase{R::Height, B::Plus, {800, 1565}, {1000, 600}, {800, 1565}, true, {2560, 1570}},
        // The width row looks at the width only; a reset to an image larger than the screen is refused.
        ButtonCase{R::Width, B::Plus, {800, 5000}, {1000, 600}, {810, 5000}, false, {2560, 1570}},
        ButtonCase{R::Both, B::Reset, {800, 600}, {3000, 1000}, {800, 600}, true, {2560, 1570}},
        ButtonCase{R::Height, B::Reset, {800, 600}, {3000, 1000}, {800, 1000}, false, {2560, 1570}}));

struct PercentCase {
    ScaledSides row;
    long long percent;  // in millionths
    sf::Vector2i window, image;
    sf::Vector2u expected;
    bool refused = false;
    sf::Vector2i room = largestRoom;
};

constexpr long long percent(long long whole) { return whole * percentMillionths; }

class TypedPercent : public ::testing::TestWithParam<PercentCase> {};

TEST_P(TypedPercent, ScalesTheImageSize)
{
    const PercentCase& c = GetParam();
    EXPECT_EQ(sizeAfterTypedPercent(c.row, c.percent, c.window, c.image, c.room), (ScaleChange{c.expected, c.refused}));
}

INSTANTIATE_TEST_SUITE_P(
    Percentages, TypedPercent,
    ::testing::Values(PercentCase{R::Height, percent(150), {300, 200}, {300, 200}, {300, 300}},
                      PercentCase{R::Width, percent(33), {300, 200}, {301, 200}, {99, 200}},  // 9933 / 100, truncated
                      PercentCase{R::Both, percent(50), {300, 200}, {1063, 1190}, {531, 595}},
                      PercentCase{R::Width, percent(100), {300, 200}, {1063, 1190}, {1063, 200}},
                      // Fractions are exact: 50.5 % of 200 is 101, 33.3 % of 1000 is 333, 0.5 % of 999 is 4.
                      PercentCase{R::Both, 50500000, {300, 200}, {200, 1000}, {101, 505}},
                      PercentCase{R::Height, 33300000, {300, 200}, {300, 1000}, {300, 333}},
                      PercentCase{R::Width, 500000, {300, 200}, {999, 1000}, {4, 200}},
                      // 0 % asks for no window at all: refused, the size stays.
                      PercentCase{R::Both, 0, {300, 200}, {1063, 1190}, {300, 200}, true},
                      PercentCase{R::Width, percent(1), {300, 200}, {99, 1190}, {300, 200}, true},
                      // Percentages far beyond any window: worked out without overflow, then refused.
                      PercentCase{R::Width, percent(100000000), {300, 200}, {16384, 1190}, {300, 200}, true},
                      PercentCase{R::Height, percent(4294968), {300, 200}, {1000, 1000}, {300, 200}, true},
                      // Within the window system's limit; just beyond it.
                      PercentCase{R::Width, percent(1500), {300, 200}, {1063, 1190}, {15945, 200}},
                      PercentCase{R::Both, percent(1377), {300, 200}, {1190, 1063}, {300, 200}, true},
                      // The screen's room: "505" of a 1000 x 300 map on a 2560 x 1570 area is refused
                      // whole, "50.5" fits.
                      PercentCase{R::Both, percent(505), {1000, 300}, {1000, 300}, {1000, 300}, true, {2560, 1570}},
                      PercentCase{R::Both, 50500000, {1000, 300}, {1000, 300}, {505, 151}, false, {2560, 1570}},
                      PercentCase{R::Width, percent(256), {1000, 300}, {1000, 300}, {2560, 300}, false, {2560, 1570}}));

TEST(ScaleRefusal, NamesTheRoom)
{
    EXPECT_EQ(scaleRefusalText({2560, 1570}),
              "Tej skali nie da sie ustawic:\nokno moze miec od 1 x 1\ndo 2560 x 1570 pikseli");
}

}  // namespace
