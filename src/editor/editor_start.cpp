#include "editor/editor_start.h"

#include "editor/map_name.h"
#include "library/handoff_file.h"

#include <iostream>

std::optional<EditorStart> readEditorStart(const DataFolder& data)
{
    EditorStart start;
    std::optional<std::string> imagePath = readHandoffFile(data);
    if (!imagePath) {
        std::cout << "unable to open newdir.txt";
        return std::nullopt;
    }
    start.imagePath = data.path(*imagePath);
    std::optional<Settings> settings = readSettingsFile(data);
    if (!settings) {
        std::cout << "unable to open Settings.txt";
        return std::nullopt;
    }
    start.settings = *settings;
    start.mapName = mapNameFromImagePath(start.imagePath);
    if (!acceptMapName(start.mapName))
        return std::nullopt;
    return start;
}
