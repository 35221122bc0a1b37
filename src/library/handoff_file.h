#pragma once
// The hand-off file Files/newdir.txt carries one image path from the chooser to the editor.

#include "library/library_paths.h"

#include <istream>
#include <optional>
#include <string>

// The file's whitespace-separated words joined by single blanks; empty for an empty file.
std::string parseHandoffPath(std::istream& in);

// Reads the hand-off file; nullopt when it cannot be opened.
std::optional<std::string> readHandoffFile(const DataFolder& data);

// Replaces the hand-off file's content; false when it cannot be written.
bool writeHandoffFile(const DataFolder& data, const std::string& content);
