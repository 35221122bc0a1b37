#pragma once
// What an editor run reads before it opens its window.

#include "library/settings.h"

#include <optional>
#include <string>

struct EditorStart {
    std::string imagePath;  // from the hand-off file; a relative path lies in the data folder
    std::string mapName;    // the image's file name without its ending
    Settings settings;
};

// Reads the hand-off file and the settings file of the data folder and derives the map name. Prints the reason and returns
// nullopt when either file cannot be opened or the image's name cannot be a map name; the editor then
// does not start.
std::optional<EditorStart> readEditorStart(const DataFolder& data);
