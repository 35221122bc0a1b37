#include "editor/editor_points.h"

#include "app/globals.h"
#include "library/library_paths.h"

#include <iostream>

sf::RectangleShape makeEditorMarker(sf::Vector2f position, sf::Color fill)
{
    sf::RectangleShape marker({7.0f, 7.0f});
    marker.setFillColor(fill);
    marker.setOrigin(3.5f, 3.5f);
    marker.setPosition(position);
    marker.setOutlineColor(sf::Color(0, 0, 119, 155));
    marker.setOutlineThickness(2.0f);
    return marker;
}

bool loadPointsForEditor(const std::string& mapName)
{
    const std::optional<MapPoints> points = readPointsFile(mapName);
    if (!points) {
        std::cout << "unable to open" << pointsFilePath(mapName);
        return false;
    }
    std::cout << describeDroppedPoints(*points, mapName + ".txt");
    for (std::size_t k = 0; k < points->names.size(); ++k) {
        const sf::Vector2i position(points->xs[k], points->ys[k]);
        punkty_o.emplace_back(position, points->names[k]);
        punkty_r.push_back(makeEditorMarker(sf::Vector2f(position), sf::Color::Green));
    }
    return true;
}

MapPoints pointsToSave(const std::vector<EditorPoint>& points)
{
    MapPoints saved;
    for (const EditorPoint& point : points) {
        if (point.second.empty()) {
            std::cout << "Skipping the point at " << point.first.x << " " << point.first.y
                      << ": it has no name\n";
            continue;
        }
        saved.names.push_back(point.second);
        saved.xs.push_back(point.first.x);
        saved.ys.push_back(point.first.y);
    }
    return saved;
}
