/*
 * Divides mouse positions by the window's scales to reach design coordinates. The hit test goes
 * the other way, scaling the point up to window pixels and measuring there, which keeps the reach
 * the same at every zoom.
 */
#include "quiz/hit_test.h"

#include "app/globals.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double hitRadius = 15.0;

}  // namespace

sf::Vector2f toMapImage(sf::Vector2i mouse)
{
    // Neither scale may be zero here.
    return {static_cast<float>(mouse.x) / scalex, static_cast<float>(mouse.y) / scaley};
}

sf::Vector2f toMenuDesign(sf::Vector2i mouse)
{
    return {static_cast<float>(mouse.x) / scalex1, static_cast<float>(mouse.y) / scaley1};
}

double clickDistance(int x, int y, int mouseX, int mouseY)
{
    // With scalex 0.5, x = 101 gives 50.5, cut to 50. A mouse at 59, and 12 pixels off vertically,
    // is then exactly 15 away and still hits.
    const int px = static_cast<int>(static_cast<float>(x) * scalex);
    const int py = static_cast<int>(static_cast<float>(y) * scaley);
    const int dx = std::abs(px - std::abs(mouseX));
    const int dy = std::abs(py - std::abs(mouseY));
    // Widened before multiplying, so that large distances cannot overflow int.
    return std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
}

bool clicked(int x, int y, int mouseX, int mouseY)
{
    return clickDistance(x, y, mouseX, mouseY) <= hitRadius;
}
