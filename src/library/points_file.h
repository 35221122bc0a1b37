#pragma once
// A map's points file Files/Names/<map>.txt: "name x y" triplets of whitespace-separated tokens.

#include "library/library_paths.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

// Far more points than anyone is quizzed on. A file holding more is damaged or hostile: every point
// costs a marker in memory and in every frame, so reading stops after this many.
constexpr std::size_t maxPointsPerMap = 10000;

struct MapPoints {
    std::vector<std::string> names;
    std::vector<int> xs;
    std::vector<int> ys;
    int skippedPoints = 0;     // triplets dropped because a coordinate is not a number
    int leftoverTokens = 0;    // tokens after the last whole triplet (1 or 2), dropped
    bool overLimit = false;    // the file goes on after maxPointsPerMap points; the rest was not read
};

// A coordinate token is read as an int from its start ("12abc" gives 12). A triplet whose x or y does
// not start with a number that fits an int is dropped as a whole, so every kept point has both
// coordinates and the tokens after it keep their places. At most maxPointsPerMap points are read.
MapPoints parsePoints(std::istream& in);

// Console lines describing what parsePoints had to drop; empty when the file was clean.
std::string describeDroppedPoints(const MapPoints& points, const std::string& fileName);

// Reads the points file of the map `mapName`; nullopt when it cannot be opened.
std::optional<MapPoints> readPointsFile(const DataFolder& data, const std::string& mapName);

// The points file's content: one "name x y" line per point.
std::string formatPoints(const MapPoints& points);
