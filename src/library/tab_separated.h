#pragma once
// Lines of the tab-separated files the program keeps for people and spreadsheets (results, point memory).

#include <optional>
#include <string>
#include <vector>

// The fields of one line without its line end; a trailing '\r' (a line edited on Windows) is dropped.
std::vector<std::string> tabSeparatedFields(const std::string& line);

// A map or point name as the library holds it: one word, no control characters.
bool isNameWord(const std::string& text);

// Plain digits, at most nine of them.
std::optional<int> smallWholeNumber(const std::string& text);

// Adds `lines` (whole lines, each with its line end) at the end of the file at `path`, on a line of their
// own when the file's last line has no line end, flushed to disk; the file is left as it was on failure.
bool appendLines(const std::string& path, const std::string& lines);
