#pragma once
// What a quiz-screen run reads from the library before it builds its windows.

#include "app/settings.h"
#include "library/points_file.h"

#include <optional>
#include <string>
#include <vector>

struct LibraryForRun {
    std::vector<std::string> mapNames;
    std::string currentMap;  // empty when the catalogue lists no maps
    MapPoints points;
    Settings settings;
};

// Reads the catalogue, the settings file and the current map's points file, in that order, and sets
// `ktora_mapka` to a valid catalogue index (0 when the saved one is not). Prints the failure message
// and returns nullopt when the catalogue, the settings or the points file cannot be opened.
std::optional<LibraryForRun> readLibraryForRun();
