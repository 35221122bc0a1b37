#pragma once

#include <string>

// Creates the file at `path`, or empties it when it exists. Returns true when the file exists and is
// empty afterwards; otherwise prints the system's error number on standard error and returns false.
bool createOrEmptyFile(std::string path);

// Removes the file at `path`; false when there was none or it could not be removed.
bool removeFile(const std::string& path);

// True when a new file can be made in the folder (it exists and the user may write there); the file made
// to find out is removed again.
bool folderTakesNewFiles(const std::string& folder);
