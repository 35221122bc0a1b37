#include "editor/map_saving.h"

#include "editor/editor_points.h"
#include "editor/map_name.h"
#include "library/catalogue.h"
#include "library/library_paths.h"
#include "library/point_memory.h"
#include "library/points_file.h"
#include "platform/atomic_file.h"
#include "platform/file_creation.h"
#include "platform/file_reading.h"
#include "platform/system_path.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

namespace {

// A catalogue that cannot be read or rewritten fails the save: a map saved without its catalogue entry
// would never be offered.
bool listInCatalogue(const DataFolder& data, const std::string& mapName)
{
    std::optional<std::vector<std::string>> names = readCatalogueFile(data);
    if (names && std::find(names->begin(), names->end(), mapName) == names->end())
        names->push_back(mapName);
    if (names && writeFileAtomically(data.path(catalogueFilePath), formatCatalogue(*names)))
        return true;
    std::cout << "Unable to open mapnames.txt";
    return false;
}

bool liesInLibraryFolder(const DataFolder& data, const std::string& imagePath)
{
    const std::string folder = data.path(mapImageFolder);
    return imagePath.compare(0, folder.size(), folder) == 0;
}

// The library's own map image picked through the dialog under another spelling of its path.
bool isSameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    return std::filesystem::equivalent(systemPath(a), systemPath(b), error);
}

// The copy goes through the temporary file that is created first, so a missing source or a failed write
// leaves the old map image as it was.
bool copyImage(const std::string& imagePath, const std::string& mapImage)
{
    const std::string staging = temporarySiblingPath(mapImage);
    if (!createOrEmptyFile(staging))
        return false;
    const std::optional<std::string> content = readWholeFile(imagePath);
    if (!content) {
        removeFile(staging);
        return false;
    }
    return writeFileAtomically(mapImage, *content);
}

bool storeImage(const DataFolder& data, const std::string& imagePath, const std::string& mapName)
{
    const std::string mapImage = data.path(mapImagePath(mapName));
    if (!isSameFile(imagePath, mapImage) && !copyImage(imagePath, mapImage))
        return false;
    // Checks that the points file can be created, without emptying the one the library already holds.
    return createOrEmptyFile(temporarySiblingPath(data.path(pointsFilePath(mapName))));
}

}  // namespace

bool saveEditedMap(std::string imagePath, std::string mapName, ProgramState& state)
{
    if (!acceptMapName(mapName))
        return false;
    const DataFolder& data = state.data;
    if (!writeSettingsFile(state))
        return false;
    state.map.sizeMeasuredOn = state.map.imageSize;
    if (!listInCatalogue(data, mapName))
        return false;
    if (!liesInLibraryFolder(data, imagePath) && !storeImage(data, imagePath, mapName))
        return false;
    const MapPoints points = pointsToSave(state.editorPoints);
    if (!writeFileAtomically(data.path(pointsFilePath(mapName)), formatPoints(points)))
        return false;
    keepRecordsOfPoints(data, mapName, points.names);
    return true;
}
