#include "editor/map_handoffs.h"

#include "editor/editor_points.h"
#include "editor/map_name.h"
#include "library/handoff_file.h"
#include "library/library_paths.h"
#include "platform/file_dialog.h"
#include "platform/working_directory.h"

#include <iostream>

namespace {

// The dialog may leave the process in the chosen file's folder, and every file of the program is named
// relative to the working directory.
std::string pickImageKeepingWorkingDirectory()
{
    const std::string workingDirectory = currentWorkingDirectory();
    const std::string path = open_file();
    restoreWorkingDirectory(workingDirectory);
    return path;
}

}  // namespace

bool prepareAddMapHandoff(const std::vector<std::string>& mapNames, std::vector<EditorPoint>& points)
{
    const std::string imagePath = pickImageKeepingWorkingDirectory();
    if (imagePath == "-")
        return false;
    const std::string mapName = mapNameFromImagePath(imagePath);
    if (!acceptMapName(mapName))
        return false;
    if (!writeHandoffFile(imagePath + "\n"))
        std::cout << "Unable to open newdir.txt\n";
    for (const std::string& entry : mapNames)
        if (entry == mapName)
            loadPointsForEditor(mapName, points);
    return true;
}

bool prepareEditMapHandoff(const std::string& mapName, std::vector<EditorPoint>& points)
{
    if (!writeHandoffFile(mapImagePath(mapName))) {
        std::cout << "unable to open Files/newdir.txt";
        return false;
    }
    return loadPointsForEditor(mapName, points);
}
