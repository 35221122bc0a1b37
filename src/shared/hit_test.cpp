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

double clickDistance(sf::Vector2i point, sf::Vector2i mouse, sf::Vector2f scale)
{
    const int px = static_cast<int>(static_cast<float>(point.x) * scale.x);
    const int py = static_cast<int>(static_cast<float>(point.y) * scale.y);
    const int dx = std::abs(px - std::abs(mouse.x));
    const int dy = std::abs(py - std::abs(mouse.y));
    return std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
}

bool clicked(sf::Vector2i point, sf::Vector2i mouse, sf::Vector2f scale)
{
    return clickDistance(point, mouse, scale) <= hitRadius;
}

bool clicked1(sf::Vector2i mouse, sf::Vector2i point, sf::Vector2f scale)
{
    const int dx = std::abs(static_cast<int>(static_cast<float>(mouse.x) / scale.x) - point.x);
    const int dy = std::abs(static_cast<int>(static_cast<float>(mouse.y) / scale.y) - point.y);
    return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy))) < editorHitRadius;
}
