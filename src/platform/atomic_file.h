#pragma once

#include <string>

// Replaces the file at `path` with `content` so that a reader sees either the old file or the whole
// new one, never a half-written file: the content goes to a temporary file in the same folder, is
// flushed to disk and then renamed over the old file. Returns false, leaving the old file as it was,
// when any step fails.
bool writeFileAtomically(const std::string& path, const std::string& content);

// The temporary file that writeFileAtomically fills before renaming it to `path`.
std::string temporarySiblingPath(const std::string& path);
