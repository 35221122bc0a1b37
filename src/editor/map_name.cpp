#include "editor/map_name.h"

#include "library/library_paths.h"

#include <algorithm>
#include <cctype>
#include <iostream>

std::string mapNameFromImagePath(const std::string& imagePath)
{
    const std::size_t separator = imagePath.find_last_of("/\\");
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    const std::size_t dot = imagePath.find_last_of('.');
    const std::size_t nameEnd = dot == std::string::npos || dot < nameStart ? imagePath.size() : dot;
    return imagePath.substr(nameStart, nameEnd - nameStart);
}

bool acceptMapName(const std::string& mapName)
{
    const bool hasWhitespace = std::any_of(mapName.begin(), mapName.end(),
                                           [](unsigned char c) { return std::isspace(c) != 0; });
    if (hasWhitespace) {
        std::cout << "The map name \"" << mapName << "\" contains whitespace; rename the image to one word\n";
        return false;
    }
    if (!isSafeMapName(mapName)) {
        std::cout << "The map name \"" << mapName << "\" cannot be used, it may not be empty, contain / or \\ or be . or ..\n";
        return false;
    }
    return true;
}
