#include "quiz/point_markers.h"

#include "shared/design.h"

sf::RectangleShape makePointMarker(int x, int y)
{
    sf::RectangleShape marker;
    marker.setFillColor(sf::Color::Green);
    marker.setPosition(static_cast<float>(x) - 3.0f, static_cast<float>(y) - 3.0f);
    marker.setSize({markerSide, markerSide});
    marker.setOrigin(0.0f, 0.0f);
    marker.setOutlineColor(markerOutlineColour);
    marker.setOutlineThickness(markerOutlineThickness);
    return marker;
}

std::vector<sf::RectangleShape> makePointMarkers(const std::vector<int>& xs, const std::vector<int>& ys)
{
    std::vector<sf::RectangleShape> markers;
    markers.reserve(xs.size());
    for (std::size_t k = 0; k < xs.size(); ++k)
        markers.push_back(makePointMarker(xs[k], ys[k]));
    return markers;
}
