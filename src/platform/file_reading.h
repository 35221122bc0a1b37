#pragma once

#include <fstream>
#include <optional>
#include <string>

// Opens a library file for reading. A folder in the file's place counts as a file that cannot be opened:
// Linux would open it like an empty file, and the file's content would silently seem to be empty.
std::ifstream openForReading(const std::string& path, std::ios::openmode mode = std::ios::in);

// The file's bytes; nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string& path);
