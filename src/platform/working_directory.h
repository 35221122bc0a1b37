#pragma once

#include <string>

// The process's working directory, saved before the file dialog (which may change it) and restored
// after, since every file of the program is named relative to it.
std::string currentWorkingDirectory();
bool restoreWorkingDirectory(const std::string& directory);
