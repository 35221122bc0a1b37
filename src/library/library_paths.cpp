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

std::string DataFolder::path(const std::string& inside) const
{
    // In the working directory a path keeps its bytes as they are: on Windows a std::filesystem::path holds
    // wide characters, and the way there and back fails on bytes the code page does not know.
    if (root.empty())
        return inside;
    return (root / inside).string();
}
