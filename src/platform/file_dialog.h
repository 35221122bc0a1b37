#pragma once

#include <string>
#include <vector>

// The desktop's file-open dialog. Returns the chosen path, or an empty string when the user cancelled,
// the dialog failed or no dialog program is installed (the last case is also reported on the console).
std::string pickFileWithDialog();

// False when no dialog program is installed, so pickFileWithDialog cannot ask the user.
bool fileDialogAvailable();

// The argument lists of the dialog programs tried in turn (zenity, then kdialog): a single existing
// file, offering "All files" (selected first) and "Image files (.png)".
std::vector<std::vector<std::string>> fileDialogCommands();

// True for a path of at least five characters whose last four are exactly ".png".
bool hasPngEnding(const std::string& path);
