#pragma once
// The name under which an image is kept in the library: its file name without the ending.

#include <optional>
#include <string>

// The text after the last '/' or '\' (or the whole path when there is none) and before the last '.'
// of that file name (or to its end when it has none): C:\moje.mapy\Europa.png gives Europa.
std::string mapNameFromImagePath(const std::string& imagePath);

struct MapNameRefusal {
    std::string console;  // the console's message
    std::string notice;   // the same in a few Polish words for the window
};

// A map name must be one word the whitespace-separated library files can hold, and must not be able to
// leave the library folders. Why a name is refused, or nothing when it is accepted.
std::optional<MapNameRefusal> mapNameRefusal(const std::string& mapName);

// Prints why a name is refused and returns false; true for an accepted name.
bool acceptMapName(const std::string& mapName);
