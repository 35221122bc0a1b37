#include "editor/map_handoffs.h"

#include "editor/editor_image.h"
#include "editor/editor_points.h"
#include "editor/map_name.h"
#include "library/handoff_file.h"
#include "library/library_paths.h"
#include "platform/file_dialog.h"

#include <iostream>
#include <optional>

namespace {

const char* const noDialogNotice = "Brak okna wyboru plikow:\nzainstaluj zenity lub kdialog";
const char* const notPngNotice = "Wybierz obraz .png\n(koncowka malymi literami)";
const char* const unloadableNotice = "Tego pliku nie da sie\notworzyc jako obrazu PNG";

// Why the picked file cannot become a map (the console has said so where it has a message), or nothing
// when it can. A cancelled dialog is no refusal.
std::optional<std::string> refusalOfPick(const DataFolder& data, const std::string& picked)
{
    if (picked.empty())
        return fileDialogAvailable() ? std::nullopt : std::optional<std::string>(noDialogNotice);
    if (!hasPngEnding(picked))
        return notPngNotice;
    if (const std::optional<MapNameRefusal> refusal = mapNameRefusal(mapNameFromImagePath(picked))) {
        std::cout << refusal->console;
        return refusal->notice;
    }
    if (!imageCanBeLoaded(data.path(picked)))
        return unloadableNotice;
    return std::nullopt;
}

}  // namespace

bool prepareAddMapHandoff(const DataFolder& data, const std::string& imagePath,
                          const std::vector<std::string>& mapNames, std::vector<EditorPoint>& points, Notice& notice)
{
    if (const std::optional<std::string> refusal = refusalOfPick(data, imagePath)) {
        showNotice(notice, *refusal);
        return false;
    }
    if (imagePath.empty())
        return false;
    const std::string mapName = mapNameFromImagePath(imagePath);
    if (!writeHandoffFile(data, imagePath + "\n"))
        std::cout << "Unable to open newdir.txt\n";
    for (const std::string& entry : mapNames)
        if (entry == mapName)
            loadPointsForEditor(data, mapName, points);
    return true;
}

bool prepareEditMapHandoff(const DataFolder& data, const std::string& mapName, std::vector<EditorPoint>& points)
{
    if (!writeHandoffFile(data, mapImagePath(mapName))) {
        std::cout << "unable to open Files/newdir.txt";
        return false;
    }
    return loadPointsForEditor(data, mapName, points);
}
