#pragma once
// Texts measure and draw with the program-wide `font`; tests load the bundled one into it.

#include "app/globals.h"

#include <string>

inline bool loadProgramFont()
{
    return font.loadFromFile(std::string(MAPOWNIK_SOURCE_DIR) + "/Files/consola.ttf");
}
