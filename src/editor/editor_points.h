#pragma once
// The editor's points: punkty_o holds each point's position (map-image pixels) and name, punkty_r its
// marker, index-aligned.

#include "library/points_file.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <string>
#include <utility>
#include <vector>

using EditorPoint = std::pair<sf::Vector2i, std::string>;

inline const sf::Color editedMarkerColour(255, 153, 51, 255);  // a point being edited or just placed
inline const char* const unnamedPointName = ".";                // a placed point before its name is confirmed

// A 7 x 7 marker centred on `position`, with the translucent blue outline of every marker.
sf::RectangleShape makeEditorMarker(sf::Vector2f position, sf::Color fill);

// Appends the map's points to punkty_o and punkty_r, each with a green marker. When the points file
// cannot be opened, prints "unable to open" and its path and returns false.
bool loadPointsForEditor(const std::string& mapName);

// The points of `points` as the points file holds them. A point with an empty name cannot be read back
// from the file, so it is left out; the console says so.
MapPoints pointsToSave(const std::vector<EditorPoint>& points);
