#include "quiz/point_markers.h"

#include "shared/design.h"

sf::RectangleShape makePointMarker(sf::Vector2i position)
{
    sf::RectangleShape marker;
    marker.setFillColor(sf::Color::Green);
    marker.setPosition(static_cast<float>(position.x) - 3.0f, static_cast<float>(position.y) - 3.0f);
    marker.setSize({markerSide, markerSide});
    marker.setOrigin(0.0f, 0.0f);
    marker.setOutlineColor(markerOutlineColour);
    marker.setOutlineThickness(markerOutlineThickness);
    return marker;
}

std::vector<sf::RectangleShape> makePointMarkers(const std::vector<QuizPoint>& points)
{
    std::vector<sf::RectangleShape> markers;
    markers.reserve(points.size());
    for (const QuizPoint& point : points)
        markers.push_back(makePointMarker(point.position));
    return markers;
}
