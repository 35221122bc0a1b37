#pragma once

#include "shared/program_state.h"

#include <string>

// Saves the map being edited into the library of the state's data folder: the settings, the map's name in
// the catalogue (appended when missing), a copy of the image (`imagePath`) as Files/Maps/<mapName>.png
// unless the image already lies in Files/Maps, and the points file Files/Names/<mapName>.txt from the
// editor's points. Returns true when every step succeeded; a failing step returns false at once, leaving
// what the steps before it wrote. Every file is replaced through a temporary file, so a failure never
// leaves one emptied or half-written. Once the settings are written, the state records that the saved
// window size was measured on the editor's image (`state.map.imageSize`); before that it keeps the image
// the settings file's size belongs to.
bool saveEditedMap(std::string imagePath, std::string mapName, ProgramState& state);
