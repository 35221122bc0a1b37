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

namespace {

bool hasWhitespace(const std::string& mapName)
{
    return std::any_of(mapName.begin(), mapName.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::optional<MapNameRefusal> mapNameRefusal(const std::string& mapName)
{
    if (hasWhitespace(mapName))
        return MapNameRefusal{"The map name \"" + mapName + "\" contains whitespace; rename the image to one word\n",
                              "Nazwa pliku ma spacje:\nzmien ja na jedno slowo\n(np. Mapa_Polski.png)"};
    if (!isSafeMapName(mapName))
        return MapNameRefusal{"The map name \"" + mapName +
                                  "\" cannot be used, it may not be empty, contain / or \\ or be . or ..\n",
                              "Ta nazwa pliku nie moze\nbyc nazwa mapki"};
    return std::nullopt;
}

bool acceptMapName(const std::string& mapName)
{
    const std::optional<MapNameRefusal> refusal = mapNameRefusal(mapName);
    if (refusal)
        std::cout << refusal->console;
    return !refusal;
}
