#include "shared/hit_test.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double hitRadius = 15.0;
constexpr int editorHitRadius = 16;

}  // namespace

sf::Vector2f toDesign(sf::Vector2i mouse, sf::Vector2f scale)
{
    return {static_cast<float>(mouse.x) / scale.x, static_cast<float>(mouse.y) / scale.y};
}

double distanceInWindow(sf::Vector2i imagePoint, WindowPosition mouse, sf::Vector2f scale, const MapView& view)
{
    const sf::Vector2i shown = shownPosition(view, imagePoint);
    const int px = static_cast<int>(static_cast<float>(shown.x) * scale.x);
    const int py = static_cast<int>(static_cast<float>(shown.y) * scale.y);
    const int dx = std::abs(px - std::abs(mouse.pixels.x));
    const int dy = std::abs(py - std::abs(mouse.pixels.y));
    return std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
}

bool pointWithinReach(sf::Vector2i imagePoint, WindowPosition mouse, sf::Vector2f scale, const MapView& view)
{
    return distanceInWindow(imagePoint, mouse, scale, view) <= hitRadius;
}

bool editorPointWithinReach(sf::Vector2i imagePoint, WindowPosition mouse, sf::Vector2f scale, const MapView& view)
{
    const sf::Vector2i shown = shownPosition(view, imagePoint);
    const int dx = std::abs(static_cast<int>(static_cast<float>(mouse.pixels.x) / scale.x) - shown.x);
    const int dy = std::abs(static_cast<int>(static_cast<float>(mouse.pixels.y) / scale.y) - shown.y);
    return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy))) < editorHitRadius;
}
