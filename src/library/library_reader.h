#pragma once
// What a quiz-screen run reads from the library before it builds its windows.

#include "library/library_paths.h"
#include "library/map_groups.h"
#include "library/points_file.h"
#include "library/settings.h"

#include <optional>
#include <string>
#include <vector>

struct LibraryForRun {
    std::vector<std::string> mapNames;
    std::optional<std::vector<MapGroupEntry>> mapGroups;  // nothing without a readable group file
    int currentMapIndex = 0;  // the saved index when it is valid, 0 otherwise
    std::string currentMap;   // empty when the catalogue lists no maps
    MapPoints points;
    Settings settings;
};

// Reads the catalogue, the map groups, the settings file and the current map's points file, in that order.
// Prints the failure message and returns nullopt when the catalogue, the settings or the points file cannot
// be opened (the chooser does without the groups).
std::optional<LibraryForRun> readLibraryForRun(const DataFolder& data);
