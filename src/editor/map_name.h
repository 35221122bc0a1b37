#pragma once
// The name under which an image is kept in the library: its file name without the ending.

#include <string>

// The text after the last '/' or '\' (or the whole path when there is none) and before the last '.'
// of that file name (or to its end when it has none): C:\moje.mapy\Europa.png gives Europa.
std::string mapNameFromImagePath(const std::string& imagePath);

// A map name must be one word the whitespace-separated library files can hold, and must not be able to
// leave the library folders. Prints why a name is refused and returns false.
bool acceptMapName(const std::string& mapName);
