#pragma once
// The calls below the platform's own functions that each system makes its own way, defined once for each
// in posix/system_calls.cpp and windows/system_calls.cpp. Only the platform folder uses them.

#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

// Opens the file at `path` for writing bytes, created or emptied; null when that failed.
std::FILE* openFileForWriting(const std::string& path);

// Opens the file at `path` for adding bytes at its end, created when missing; null when that failed.
std::FILE* openFileForAppending(const std::string& path);

// Flushes the file's buffers and then the system's, so that its content is on the disk.
bool flushToDisk(std::FILE* file);

// Renames `from` to `to`, replacing the file at `to` in one step.
bool replaceFile(const std::string& from, const std::string& to);

// Creates the file at `path` or empties it; the system's error number when that failed.
std::optional<unsigned long> createOrEmptyFileError(const std::string& path);

// The moment as the calendar of the local time zone has it.
std::tm localCalendarTime(std::time_t moment);
