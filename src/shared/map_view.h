#pragma once
// How far a map window is zoomed into its map and which part of the map it shows. The window's design
// space (the map image's pixels, stretched to the window) stays as it is, so texts and buttons keep their
// places on the window; only the map and its markers are drawn, and hit, through the view.

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

inline constexpr float zoomStep = 1.25f;  // one wheel notch, or Page Up / Page Down
inline constexpr float largestZoom = 8.f;

struct MapView {
    sf::Vector2f imageSize;  // the design space, which shows the whole map at 1x
    float zoom = 1.f;        // 1 (the whole map) to largestZoom
    sf::Vector2f offset;     // the map-image point shown at the design space's top-left corner

    bool operator==(const MapView& other) const
    {
        return imageSize == other.imageSize && zoom == other.zoom && offset == other.offset;
    }
};

MapView wholeMap(sf::Vector2f imageSize);
bool zoomedIn(const MapView& view);

// The zoom multiplied by `factor` within 1x to largestZoom, the map point under `designPoint` kept where
// it is (as far as the view may go without leaving the map).
MapView zoomAt(const MapView& view, sf::Vector2f designPoint, float factor);
// The map moved by `designDelta` on the window (a drag), never showing anything beyond its edges.
MapView panBy(const MapView& view, sf::Vector2f designDelta);

sf::Vector2f imageToDesign(const MapView& view, sf::Vector2f imagePoint);
sf::Vector2f designToImage(const MapView& view, sf::Vector2f designPoint);
// The design pixel where the map pixel `imagePoint` is shown: the one holding its centre. At 1x the point
// itself.
sf::Vector2i shownPosition(const MapView& view, sf::Vector2i imagePoint);
// The part of the map shown, in map-image pixels.
sf::FloatRect visibleMapPart(const MapView& view);
