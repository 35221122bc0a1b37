#include "shared/hit_test.h"

#include <gtest/gtest.h>

namespace {

const sf::Vector2f unscaled{1.f, 1.f};
const MapView unzoomed{};

TEST(HitTest, PointIsHitWithinFifteenWindowPixels)
{
    struct Case {
        int dx;
        int dy;
        bool hit;
    };
    const Case cases[] = {{0, 0, true}, {10, 11, true}, {11, 11, false}, {15, 0, true}, {16, 0, false},
                          {0, -15, true}, {-9, -12, true}, {-10, -12, false}};
    for (const Case& c : cases)
        EXPECT_EQ(pointWithinReach({100, 100}, WindowPosition{{100 + c.dx, 100 + c.dy}}, unscaled, unzoomed), c.hit) << c.dx << "," << c.dy;
}

TEST(HitTest, RadiusStaysFifteenWindowPixelsOnAScaledMap)
{
    const sf::Vector2f half{0.5f, 0.5f};
    EXPECT_TRUE(pointWithinReach({200, 200}, WindowPosition{{115, 100}}, half, unzoomed));
    EXPECT_FALSE(pointWithinReach({200, 200}, WindowPosition{{116, 100}}, half, unzoomed));
    EXPECT_DOUBLE_EQ(distanceInWindow({201, 201}, WindowPosition{{100, 100}}, half, unzoomed), 0.0) << "the point's window position is truncated";
}

TEST(HitTest, MouseIsMappedIntoTheWindowsDesignSpace)
{
    EXPECT_EQ(toDesign({100, 100}, {0.5f, 2.f}), sf::Vector2f(200.f, 50.f));
    EXPECT_EQ(toDesign({6, 7}, {0.5f, 0.5f}), sf::Vector2f(12.f, 14.f));
}

}  // namespace
