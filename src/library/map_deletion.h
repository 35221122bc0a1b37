#pragma once

#include "library/library_paths.h"

#include <string>

// Deletes the map `mapName` from the data folder: removes its points file, image and point records and
// takes every catalogue entry equal to it out of Files/mapnames.txt. Failures are reported on the console; true when the catalogue was
// rewritten, after which the caller saves the settings.
bool deleteMap(const DataFolder& data, const std::string& mapName);
