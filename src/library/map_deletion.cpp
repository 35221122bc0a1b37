#include "library/map_deletion.h"

#include "library/catalogue.h"
#include "library/library_paths.h"
#include "library/point_memory.h"
#include "platform/atomic_file.h"
#include "platform/file_creation.h"

#include <iostream>

namespace {

void removeReporting(const std::string& path)
{
    if (!removeFile(path))
        std::cout << "didn't remove\n" << path << "\n";
}

std::vector<std::string> withoutName(const std::vector<std::string>& names, const std::string& mapName)
{
    std::vector<std::string> kept;
    for (const std::string& name : names)
        if (name != mapName)
            kept.push_back(name);
    return kept;
}

}  // namespace

bool deleteMap(const DataFolder& data, const std::string& mapName)
{
    if (!isSafeMapName(mapName)) {
        std::cout << "refusing to delete the map " << mapName << ", its name may not contain / or \\ or be . or ..\n";
        return false;
    }
    removeReporting(data.path(pointsFilePath(mapName)));
    removeReporting(data.path(mapImagePath(mapName)));
    replaceMapRecords(data, mapName, {});

    const std::optional<std::vector<std::string>> catalogue = readCatalogueFile(data);
    if (!catalogue) {
        std::cout << "unable to open mapnames.txt";
        return false;
    }
    if (!writeFileAtomically(data.path(catalogueFilePath), formatCatalogue(withoutName(*catalogue, mapName)))) {
        std::cout << "unable to open mapnames.txt";
        return false;
    }
    return true;
}
