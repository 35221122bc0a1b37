#include "shared/map_view.h"

#include <algorithm>
#include <cmath>

namespace {

// The offset along one axis keeps the shown part, `length` / zoom long, inside the map.
float clampOffset(float offset, float length, float zoom)
{
    return std::clamp(offset, 0.f, std::max(0.f, length - length / zoom));
}

MapView clamped(MapView view)
{
    view.zoom = std::clamp(view.zoom, 1.f, largestZoom);
    view.offset = {clampOffset(view.offset.x, view.imageSize.x, view.zoom),
                   clampOffset(view.offset.y, view.imageSize.y, view.zoom)};
    return view;
}

}  // namespace

MapView wholeMap(sf::Vector2f imageSize)
{
    MapView view;
    view.imageSize = imageSize;
    return view;
}

bool zoomedIn(const MapView& view)
{
    return view.zoom > 1.f;
}

MapView zoomAt(const MapView& view, sf::Vector2f designPoint, float factor)
{
    const sf::Vector2f held = designToImage(view, designPoint);
    MapView zoomed = view;
    zoomed.zoom = std::clamp(view.zoom * factor, 1.f, largestZoom);
    zoomed.offset = held - designPoint / zoomed.zoom;
    return clamped(zoomed);
}

MapView panBy(const MapView& view, sf::Vector2f designDelta)
{
    MapView moved = view;
    moved.offset -= designDelta / view.zoom;
    return clamped(moved);
}

sf::Vector2f imageToDesign(const MapView& view, sf::Vector2f imagePoint)
{
    return (imagePoint - view.offset) * view.zoom;
}

sf::Vector2f designToImage(const MapView& view, sf::Vector2f designPoint)
{
    return designPoint / view.zoom + view.offset;
}

namespace {

// The whole pixel holding `coordinate`, within the ints a float can hold: a points file may name
// coordinates near the ends of int's range, which a float rounds beyond them.
int pixelHolding(float coordinate)
{
    constexpr float lowest = -2147483648.f;
    constexpr float highest = 2147483520.f;  // the largest float below 2^31
    return static_cast<int>(std::clamp(std::floor(coordinate), lowest, highest));
}

}  // namespace

sf::Vector2i shownPosition(const MapView& view, sf::Vector2i imagePoint)
{
    const sf::Vector2f centre = imageToDesign(view, sf::Vector2f(imagePoint) + sf::Vector2f(0.5f, 0.5f));
    return {pixelHolding(centre.x), pixelHolding(centre.y)};
}

sf::FloatRect visibleMapPart(const MapView& view)
{
    return {view.offset, view.imageSize / view.zoom};
}
