#include "library/library_paths.h"

std::string pointsFilePath(const std::string& mapName)
{
    return "Files/Names/" + mapName + ".txt";
}

std::string mapImagePath(const std::string& mapName)
{
    return std::string(mapImageFolder) + "/" + mapName + ".png";
}

bool isSafeMapName(const std::string& mapName)
{
    if (mapName.empty() || mapName == "." || mapName == "..")
        return false;
    return mapName.find_first_of("/\\") == std::string::npos;
}
