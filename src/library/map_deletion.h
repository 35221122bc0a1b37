#pragma once

#include <string>

// Deletes the map `mapName`: removes its points file and image and takes every catalogue entry equal to
// it out of Files/mapnames.txt. Failures are reported on the console; true when the catalogue was
// rewritten, after which the caller saves the settings.
bool deleteMap(const std::string& mapName);
