#include "library/library_paths.h"

std::string pointsFilePath(const std::string& mapName)
{
    return std::string(pointsFolder) + "/" + mapName + ".txt";
}

std::string mapImagePath(const std::string& mapName)
{
    return std::string(mapImageFolder) + "/" + mapName + ".png";
}

bool isSafeMapName(const std::string& mapName)
{
    if (mapName.empty() || mapName == "." || mapName == "..")
        return false;
    // A NUL ends the path the system sees: "..\0x" would name the folder above.
    return mapName.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}
