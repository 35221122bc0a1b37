#include "app/globals.h"
#include "quiz/hit_test.h"

#include <gtest/gtest.h>

namespace {

class HitTest : public ::testing::Test {
protected:
    void SetUp() override { scalex = scaley = scalex1 = scaley1 = 1.f; }
};

TEST_F(HitTest, PointIsHitWithinFifteenWindowPixels)
{
    struct Case {
        int dx;
        int dy;
        bool hit;
    };
    const Case cases[] = {{0, 0, true}, {10, 11, true}, {11, 11, false}, {15, 0, true}, {16, 0, false},
                          {0, -15, true}, {-9, -12, true}, {-10, -12, false}};
    for (const Case& c : cases)
        EXPECT_EQ(clicked(100, 100, 100 + c.dx, 100 + c.dy), c.hit) << c.dx << "," << c.dy;
}

TEST_F(HitTest, RadiusStaysFifteenWindowPixelsOnAScaledMap)
{
    scalex = scaley = 0.5f;
    EXPECT_TRUE(clicked(200, 200, 115, 100));
    EXPECT_FALSE(clicked(200, 200, 116, 100));
    EXPECT_DOUBLE_EQ(clickDistance(201, 201, 100, 100), 0.0) << "the point's window position is truncated";
}

TEST_F(HitTest, MouseIsMappedIntoEachWindowsDesignSpace)
{
    scalex = 0.5f;
    scaley = 2.f;
    EXPECT_EQ(toMapImage({100, 100}), sf::Vector2f(200.f, 50.f));
    scalex1 = 0.5f;
    scaley1 = 0.5f;
    EXPECT_EQ(toMenuDesign({6, 7}), sf::Vector2f(12.f, 14.f));
}

}  // namespace
