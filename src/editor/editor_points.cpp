#include "editor/editor_points.h"

#include "library/library_paths.h"
#include "shared/design.h"

#include <iostream>

namespace {

sf::Color statusColour(EditorPointStatus status)
{
    switch (status) {
    case EditorPointStatus::Editing: return markedOrange;
    case EditorPointStatus::Nameless: return sf::Color::Red;
    case EditorPointStatus::Named: break;
    }
    return sf::Color::Green;
}

}  // namespace

sf::RectangleShape makeEditorMarker(const EditorPoint& point, const MapView& view)
{
    sf::RectangleShape marker({markerSide, markerSide});
    marker.setFillColor(statusColour(point.status));
    marker.setOrigin(markerSide / 2, markerSide / 2);
    marker.setPosition(imageToDesign(view, point.markerCentre));
    marker.setOutlineColor(markerOutlineColour);
    marker.setOutlineThickness(markerOutlineThickness);
    return marker;
}

bool loadPointsForEditor(const DataFolder& data, const std::string& mapName, std::vector<EditorPoint>& points)
{
    const std::optional<MapPoints> loaded = readPointsFile(data, mapName);
    if (!loaded) {
        std::cout << "unable to open" << data.path(pointsFilePath(mapName));
        return false;
    }
    std::cout << describeDroppedPoints(*loaded, mapName + ".txt");
    for (std::size_t k = 0; k < loaded->names.size(); ++k) {
        const sf::Vector2i position(loaded->xs[k], loaded->ys[k]);
        points.push_back({position, sf::Vector2f(position), loaded->names[k], EditorPointStatus::Named});
    }
    return true;
}

MapPoints pointsToSave(const std::vector<EditorPoint>& points)
{
    MapPoints saved;
    for (const EditorPoint& point : points) {
        if (point.name.empty()) {
            std::cout << "Skipping the point at " << point.position.x << " " << point.position.y
                      << ": it has no name\n";
            continue;
        }
        saved.names.push_back(point.name);
        saved.xs.push_back(point.position.x);
        saved.ys.push_back(point.position.y);
    }
    return saved;
}
