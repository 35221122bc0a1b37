#pragma once

#include <string>

// Replaces the file at `path` with `content` so that a reader sees either the old file or the whole
// new one, never a half-written file: the content goes to a temporary file in the same folder, is
// flushed to disk and then renamed over the old file. Returns false, leaving the old file as it was,
// when any step fails.
bool writeFileAtomically(const std::string& path, const std::string& content);

// The temporary file that writeFileAtomically fills before renaming it to `path`.
std::string temporarySiblingPath(const std::string& path);

// Adds `text` at the end of the file at `path` (created when missing) and flushes it to disk. Returns
// false when any step fails, and then cuts the file back to its old length, so that no part of `text` is
// left after a failed write (a full disk).
bool appendToFile(const std::string& path, const std::string& text);
