#pragma once

#include "shared/program_state.h"

#include <string>

// Saves the map being edited into the library: the settings, the map's name in the catalogue (appended
// when missing), a copy of the image as Files/Maps/<mapName>.png unless the image already lies in
// Files/Maps, and the points file Files/Names/<mapName>.txt from the editor's points. Returns true when every step
// succeeded; a failing step returns false at once, leaving what the steps before it wrote. Every file is
// replaced through a temporary file, so a failure never leaves one emptied or half-written.
bool saveEditedMap(std::string imagePath, std::string mapName, const ProgramState& state);
