#include "library/library_reader.h"

#include "library/catalogue.h"
#include "library/library_paths.h"
#include "platform/file_reading.h"

#include <iostream>

namespace {

int validMapIndex(int savedIndex, std::size_t mapCount)
{
    return static_cast<unsigned>(savedIndex) < mapCount ? savedIndex : 0;
}

}  // namespace

std::optional<LibraryForRun> readLibraryForRun(const DataFolder& data)
{
    std::optional<std::vector<std::string>> catalogue = readCatalogueFile(data);
    if (!catalogue) {
        std::cout << "unable to open txt file mapnames.txt";
        return std::nullopt;
    }
    LibraryForRun library;
    library.mapNames = keepSafeMapNames(*catalogue);
    library.mapGroups = readMapGroupsFile(data);

    std::optional<Settings> settings = readSettingsFile(data);
    if (!settings) {
        std::cout << "unable to open txt file Settings.txt";
        return std::nullopt;
    }
    library.settings = *settings;

    library.currentMapIndex = validMapIndex(library.settings.currentMap, library.mapNames.size());
    if (library.mapNames.empty()) {
        std::cout << "mapnames.txt lists no maps\n";
        return library;
    }
    library.currentMap = library.mapNames[library.currentMapIndex];

    std::ifstream pointsFile = openForReading(data.path(pointsFilePath(library.currentMap)));
    if (!pointsFile.is_open()) {
        std::cout << "unable to open txt file " << library.currentMap << ".txt";
        return std::nullopt;
    }
    library.points = parsePoints(pointsFile);
    std::cout << describeDroppedPoints(library.points, library.currentMap + ".txt");
    return library;
}
