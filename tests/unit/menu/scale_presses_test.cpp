#include "menu/scale_presses.h"

#include <gtest/gtest.h>

namespace {

// The rows as the controls page lays them out (base lines 340, 425, 520).
ScaleRowBounds rowAt(float y)
{
    return {{32.5f, y - 3, 35, 6}, {47, y - 17.5f, 6, 35}, {77.5f, y - 3, 35, 6}, {122, y - 12, 70, 27},
            {198, y - 20, 174, 39}};
}

const ScaleRowsBounds rows{rowAt(340), rowAt(425), rowAt(520)};
const sf::Vector2i window{500, 400};
const sf::Vector2i image{1000, 800};
const sf::Vector2i room{2560, 1570};

struct PressCase {
    const char* what;
    sf::Vector2f point;
    std::optional<sf::Vector2u> resize;
    int entryFieldAfter;
    friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.what; }
};

class ScaleRowPresses : public ::testing::TestWithParam<PressCase> {};

TEST_P(ScaleRowPresses, ApplyTheButtonAndMoveTheEntryField)
{
    const PressCase& c = GetParam();
    EntryField entryField = EntryField::HeightScale;
    std::string typed = "15";
    const std::optional<ScaleChange> change = pressScaleRows(c.point, rows, window, image, room, entryField, typed);
    EXPECT_EQ(change.has_value(), c.resize.has_value());
    if (change && c.resize) {
        EXPECT_EQ(change->size, *c.resize);
    }
    EXPECT_FALSE(change && change->refused);
    EXPECT_EQ(static_cast<int>(entryField), c.entryFieldAfter);
    EXPECT_EQ(typed, "");
}

INSTANTIATE_TEST_SUITE_P(
    Points, ScaleRowPresses,
    ::testing::Values(PressCase{"width plus, horizontal bar", {35, 340}, sf::Vector2u(510, 400), -1},
                      PressCase{"width plus, vertical bar", {50, 325}, sf::Vector2u(510, 400), -1},
                      PressCase{"width minus", {100, 341}, sf::Vector2u(490, 400), -1},
                      PressCase{"width reset", {150, 335}, sf::Vector2u(1000, 400), -1},
                      PressCase{"height plus", {60, 425}, sf::Vector2u(500, 408), -1},
                      PressCase{"height minus", {80, 424}, sf::Vector2u(500, 392), -1},
                      PressCase{"height reset", {125, 420}, sf::Vector2u(500, 800), -1},
                      PressCase{"both plus", {50, 535}, sf::Vector2u(510, 408), -1},
                      PressCase{"both minus", {110, 520}, sf::Vector2u(490, 392), -1},
                      PressCase{"both reset", {180, 510}, sf::Vector2u(1000, 800), -1},
                      PressCase{"width box", {250, 340}, std::nullopt, 1},
                      PressCase{"height box", {370, 440}, std::nullopt, 2},
                      PressCase{"both box", {200, 505}, std::nullopt, 3},
                      PressCase{"between the rows", {250, 380}, std::nullopt, -1},
                      PressCase{"between the bars of a plus sign", {40, 330}, std::nullopt, -1},
                      PressCase{"the mode buttons above", {200, 100}, std::nullopt, -1}));

}  // namespace
