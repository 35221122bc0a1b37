/*
 * Checks how a window's size is limited by the screen. The usable area, capped and less the
 * window's frame, gives the room. A saved size beyond that room shrinks by one factor for both
 * sides, and the last test does this on a MapWindowGeometry.
 */
#include "shared/screen_room.h"
#include "shared/window_rescale.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowRoom, IsTheUsableAreaWithinTheWindowSystemsLimit)
{
    EXPECT_EQ(windowRoom({0, 30, 2560, 1570}), sf::Vector2i(2560, 1570));
    // Each side is capped on its own, so a 2:1 area comes out square here.
    EXPECT_EQ(windowRoom({0, 0, 40000, 20000}), sf::Vector2i(largestWindowSide, largestWindowSide));
    EXPECT_EQ(windowRoom({0, 0, 0, -4}), sf::Vector2i(1, 1));
}

TEST(ClientRoom, LeavesRoomForTheWindowsFrame)
{
    EXPECT_EQ(clientRoom({0, 30, 2560, 1570}, {0, 0}), sf::Vector2i(2560, 1570));
    EXPECT_EQ(clientRoom({0, 30, 1920, 1050}, {16, 39}), sf::Vector2i(1904, 1011));  // 8-pixel borders, 31 title
    EXPECT_EQ(clientRoom({0, 0, 10, 10}, {16, 39}), sf::Vector2i(1, 1));
}

TEST(FittedToRoom, ASizeBeyondTheScreenShrinksKeepingItsProportions)
{
    const sf::Vector2i room{2560, 1570};
    const sf::Vector2i image{1000, 1000};
    const struct {
        const char* what;
        sf::Vector2i saved;
        sf::Vector2i expected;
    } cases[] = {
        {"a size that fits stays", {1200, 900}, {1200, 900}},
        {"exactly the room stays", {2560, 1570}, {2560, 1570}},
        {"5050 x 5050 from a typed 505 %", {5050, 5050}, {1570, 1570}},
        {"too wide only", {5120, 1000}, {2560, 500}},
        {"too high only", {1000, 3140}, {500, 1570}},
        {"both too large, the width limits", {6400, 1600}, {2560, 640}},
        {"a stretched 400 % x 50 % keeps its stretch", {4000, 500}, {2560, 320}},
        {"a thin window keeps at least a pixel", {100000, 10}, {2560, 1}},
        {"0 stands for the image's side, which fits", {0, 0}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fittedToRoom(c.saved, image, room), c.expected) << c.what;
    // 0 x 0 is read as 3000 x 2000; the height is tighter, 1570 / 2000 = 0.785, and 3000 * 0.785 =
    // 2355.
    EXPECT_EQ(fittedToRoom({0, 0}, {3000, 2000}, room), sf::Vector2i(2355, 1570))
        << "the image's own size of a map larger than the screen";
    // Only the 0 side comes from the image: 3140 x 400 shrinks by 2560 / 3140, making 400 about
    // 326.1.
    EXPECT_EQ(fittedToRoom({0, 400}, {3140, 1000}, room), sf::Vector2i(2560, 326));
}

TEST(FitSizeToRoom, SaysWhenTheSizeChanged)
{
    MapWindowGeometry map;
    map.imageSize = {1000, 300};
    map.room = {2560, 1570};
    map.size = {5050, 1515};
    EXPECT_TRUE(fitSizeToRoom(map));
    EXPECT_EQ(map.size, sf::Vector2i(2560, 768));
    // The fitted size is within the room, so repeating the call changes nothing.
    EXPECT_FALSE(fitSizeToRoom(map));
    EXPECT_EQ(map.size, sf::Vector2i(2560, 768));
}

}  // namespace
