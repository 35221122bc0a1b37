#pragma once
// The two ways from the chooser page into the editor. Each writes the image path into the hand-off file
// Files/newdir.txt and fills `points` with the points the editor starts from. When one
// returns true, the caller ends the quiz-screen run with the screen result 2137 (the add-map caller
// first makes the new catalogue position the current map through chooseMap, the edit-map caller saves
// the settings with writeSettingsFile).

#include "shared/notice.h"
#include "shared/program_state.h"

#include <string>
#include <vector>

// Hands the PNG image picked in the file dialog (`imagePath`, empty when nothing was picked) over as a new
// map named after its file, starting from the points of every catalogue entry of that name. False when
// the dialog was cancelled, or when no dialog is installed, the file does not end in ".png", its name
// cannot be a map name or it cannot be loaded as an image: each of these refusals is shown in `notice`
// (and on the console where it has a message there).
bool prepareAddMapHandoff(const std::string& imagePath, const std::vector<std::string>& mapNames,
                          std::vector<EditorPoint>& points, Notice& notice);

// Hands the library map `mapName` over with its points. False when the hand-off file cannot be written
// or the map's points file cannot be opened (reported on the console).
bool prepareEditMapHandoff(const std::string& mapName, std::vector<EditorPoint>& points);
