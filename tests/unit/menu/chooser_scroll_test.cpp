#include "menu/chooser_scroll.h"

#include <gtest/gtest.h>

namespace {

TEST(ChooserScroll, WholeRowsFitBetweenTheFirstRowsPlaceAndTheBottomLinks)
{
    const struct {
        float rowsBottom;
        int rows;
    } cases[] = {{960, 27}, {955, 27}, {954.9f, 26}, {990, 28}, {45, 1}, {44, 0}, {10, 0}, {-40, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(chooserRowsFitting(c.rowsBottom), c.rows) << c.rowsBottom;
}

TEST(ChooserScroll, OpensWithTheGivenRowInViewMovingNoMoreThanNeeded)
{
    const struct {
        int rowCount;
        int row;
        int firstRow;
    } cases[] = {
        {60, 0, 0},  {60, 26, 0}, {60, 27, 1},  {60, 40, 14}, {60, 59, 33},
        {10, 9, 0},  {0, 0, 0},   {60, -1, 0},  {60, 60, 0},  // no such row: the top
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooserScrollShowing(c.rowCount, 960, c.row).firstRow, c.firstRow)
            << c.rowCount << " rows, row " << c.row;
    const ChooserScroll scroll = chooserScrollShowing(60, 960, 5);
    EXPECT_EQ(scroll, (ChooserScroll{60, 27, 0}));
}

TEST(ChooserScroll, ShowingARowAboveOrBelowTheViewBringsItToTheNearEdge)
{
    ChooserScroll scroll{100, 27, 50};
    scrollChooserToShow(scroll, 60);
    EXPECT_EQ(scroll.firstRow, 50) << "already in view";
    scrollChooserToShow(scroll, 80);
    EXPECT_EQ(scroll.firstRow, 54) << "at the bottom";
    scrollChooserToShow(scroll, 10);
    EXPECT_EQ(scroll.firstRow, 10) << "at the top";
}

TEST(ChooserScroll, KeysScrollByRowsAndViewsAndStopAtTheEnds)
{
    const struct {
        sf::Keyboard::Key key;
        int from;
        int to;
    } cases[] = {
        {sf::Keyboard::Down, 0, 1},      {sf::Keyboard::Down, 33, 33},     {sf::Keyboard::Up, 5, 4},
        {sf::Keyboard::Up, 0, 0},        {sf::Keyboard::PageDown, 0, 27},  {sf::Keyboard::PageDown, 27, 33},
        {sf::Keyboard::PageUp, 33, 6},   {sf::Keyboard::PageUp, 6, 0},     {sf::Keyboard::Home, 20, 0},
        {sf::Keyboard::End, 0, 33},      {sf::Keyboard::Return, 7, 7},     {sf::Keyboard::A, 7, 7},
    };
    for (const auto& c : cases) {
        ChooserScroll scroll{60, 27, c.from};
        scrollChooserByKey(scroll, c.key);
        EXPECT_EQ(scroll.firstRow, c.to) << "key " << c.key << " from " << c.from;
    }
}

TEST(ChooserScroll, NothingScrollsWhileEveryRowFits)
{
    for (const sf::Keyboard::Key key : {sf::Keyboard::Down, sf::Keyboard::PageDown, sf::Keyboard::End}) {
        ChooserScroll scroll{27, 27, 0};
        scrollChooserByKey(scroll, key);
        EXPECT_EQ(scroll.firstRow, 0) << key;
    }
    ChooserScroll scroll{3, 27, 0};
    scrollChooserByWheel(scroll, -2, {100, 50});
    EXPECT_EQ(scroll.firstRow, 0);
}

TEST(ChooserScroll, TheWheelOverTheRowsScrollsThreeRowsANotch)
{
    const struct {
        const char* what;
        float delta;
        sf::Vector2f point;
        int from;
        int to;
    } cases[] = {
        {"towards the user", -1, {100, 500}, 0, 3},
        {"two notches away", 2, {100, 500}, 10, 4},
        {"past the top", 1, {100, 20}, 2, 0},
        {"past the bottom", -3, {390, 900}, 30, 33},
        {"a fraction of a notch", -0.2f, {100, 500}, 10, 11},
        {"over Powrot", -1, {50, 970}, 10, 10},
        {"right of the window", -1, {401, 500}, 10, 10},
        {"left of the window", -1, {-1, 500}, 10, 10},
    };
    for (const auto& c : cases) {
        ChooserScroll scroll{60, 27, c.from};
        scrollChooserByWheel(scroll, c.delta, c.point);
        EXPECT_EQ(scroll.firstRow, c.to) << c.what;
    }
}

TEST(ChooserScroll, TheRowsInViewFollowTheFirstRow)
{
    const struct {
        ChooserScroll scroll;
        int first;
        int end;
        float shift;
    } cases[] = {
        {{60, 27, 0}, 0, 27, 0},     {{60, 27, 33}, 33, 60, 1155}, {{3, 27, 0}, 0, 3, 0},
        {{0, 27, 0}, 0, 0, 0},       {{60, 0, 0}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const ChooserRowRange range = chooserRowsInView(c.scroll);
        EXPECT_EQ(range.first, c.first) << c.scroll.firstRow;
        EXPECT_EQ(range.end, c.end) << c.scroll.firstRow;
        EXPECT_EQ(chooserScrollShift(c.scroll), c.shift) << c.scroll.firstRow;
    }
}

TEST(ChooserScroll, TheBarShowsWhichPartOfTheCatalogueIsInView)
{
    EXPECT_FALSE(chooserNeedsScrollBar({27, 27, 0}));
    EXPECT_FALSE(chooserNeedsScrollBar({5, 0, 0}));
    EXPECT_TRUE(chooserNeedsScrollBar({28, 27, 0}));

    const ChooserScrollBar top = chooserScrollBar({54, 27, 0});
    EXPECT_EQ(top.track, sf::FloatRect(396, 10, 4, 945)) << "the right edge, beside the rows";
    EXPECT_EQ(top.thumb, sf::FloatRect(396, 10, 4, 472.5f)) << "half the rows in view, from the top";
    const ChooserScrollBar bottom = chooserScrollBar({54, 27, 27});
    EXPECT_EQ(bottom.thumb, sf::FloatRect(396, 482.5f, 4, 472.5f)) << "the end of the track";
    const ChooserScrollBar middle = chooserScrollBar({1027, 27, 500});
    EXPECT_NEAR(middle.thumb.height, 24.84f, 0.01f) << "27 rows of 1027";
    EXPECT_NEAR(middle.thumb.top + middle.thumb.height / 2, 10 + 945 / 2.f, 0.5f);
    const ChooserScrollBar many = chooserScrollBar({100000, 27, 0});
    EXPECT_EQ(many.thumb.height, 10.f) << "never thinner than a grip";
    EXPECT_EQ(chooserScrollBar({100000, 27, 100000 - 27}).thumb.top, 945.f);
}

}  // namespace
