#include "menu/scale_sizes.h"

#include <gtest/gtest.h>

namespace {

struct ButtonCase {
    ScaledSides row;
    ScaleButton button;
    sf::Vector2i window, image;
    sf::Vector2u expected;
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
    EXPECT_EQ(sizeAfterScaleButton(c.row, c.button, c.window, c.image), c.expected);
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
        // Sides larger than the screen stay allowed.
        ButtonCase{R::Width, B::Plus, {5000, 300}, {1000, 300}, {5010, 300}}));

INSTANTIATE_TEST_SUITE_P(
    Limits, ScaleButtons,
    ::testing::Values(
        // A side that would reach 0 or less keeps its size; the other side of the both row still changes.
        ButtonCase{R::Width, B::Minus, {10, 600}, {1000, 600}, {10, 600}},
        ButtonCase{R::Width, B::Minus, {11, 600}, {1000, 600}, {1, 600}},
        ButtonCase{R::Height, B::Minus, {800, 6}, {800, 600}, {800, 6}},
        ButtonCase{R::Both, B::Minus, {500, 6}, {1000, 600}, {490, 6}},
        // The window system's largest side is the end of the plus steps.
        ButtonCase{R::Width, B::Plus, {16380, 600}, {1000, 600}, {16380, 600}},
        ButtonCase{R::Both, B::Plus, {16374, 16379}, {1000, 600}, {16384, 16379}}));

struct PercentCase {
    ScaledSides row;
    int percent;
    sf::Vector2i window, image;
    sf::Vector2u expected;
};

class TypedPercent : public ::testing::TestWithParam<PercentCase> {};

TEST_P(TypedPercent, ScalesTheImageSize)
{
    const PercentCase& c = GetParam();
    EXPECT_EQ(sizeAfterTypedPercent(c.row, c.percent, c.window, c.image), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Percentages, TypedPercent,
    ::testing::Values(PercentCase{R::Height, 150, {300, 200}, {300, 200}, {300, 300}},
                      PercentCase{R::Width, 33, {300, 200}, {301, 200}, {99, 200}},  // 9933 / 100, truncated
                      PercentCase{R::Both, 50, {300, 200}, {1063, 1190}, {531, 595}},
                      PercentCase{R::Width, 100, {300, 200}, {1063, 1190}, {1063, 200}},
                      // 0 % asks for no window at all: the side keeps its size.
                      PercentCase{R::Both, 0, {300, 200}, {1063, 1190}, {300, 200}},
                      PercentCase{R::Width, 1, {300, 200}, {99, 1190}, {300, 200}},
                      // image * percent beyond 32 bits: worked out without overflow, then beyond the limit.
                      PercentCase{R::Width, 2147483647, {300, 200}, {1063, 1190}, {300, 200}},
                      PercentCase{R::Height, 4294968, {300, 200}, {1000, 1000}, {300, 200}},  // wraps to 704 in 32 bits
                      // Larger than any screen but within range; just beyond the range.
                      PercentCase{R::Width, 1500, {300, 200}, {1063, 1190}, {15945, 200}},
                      PercentCase{R::Both, 1377, {300, 200}, {1190, 1063}, {300, 14637}}));

}  // namespace
