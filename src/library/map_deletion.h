#pragma once

#include <string>

// Deletes the map `mapName`: removes its points file and image, takes every catalogue entry equal to
// it out of Files/mapnames.txt and saves the settings. Failures are reported on the console.
void deleteMap(const std::string& mapName);
