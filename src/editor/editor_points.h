#pragma once
// The editor's points (position, name and status) and their markers.

#include "library/points_file.h"
#include "shared/map_view.h"
#include "shared/program_state.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <string>
#include <vector>

inline const char* const unnamedPointName = ".";  // a placed point before its name is confirmed

// The point's 7 x 7 marker centred on it where `view` shows it, in its status's colour, with the outline of
// every marker.
sf::RectangleShape makeEditorMarker(const EditorPoint& point, const MapView& view);

// Appends the map's points to `points`, each Named. When the points file cannot be opened, prints
// "unable to open" and its path and returns false.
bool loadPointsForEditor(const DataFolder& data, const std::string& mapName, std::vector<EditorPoint>& points);

// The points as the points file holds them. A point with an empty name cannot be read back from the file, so it is left out; the console says so.
MapPoints pointsToSave(const std::vector<EditorPoint>& points);
