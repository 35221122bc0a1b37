#pragma once
// Paths travel through the program as UTF-8: the file dialog's pick, the hand-off file, map names, the
// working directory. Every file call goes through the path the system itself takes for one, so that a
// folder or file named with letters outside ASCII (C:\Users\Łukasz\Obrazy) opens like any other.

#include <filesystem>
#include <string>

// On Windows the path in wide characters (a narrow call would read the bytes in the ANSI code page);
// elsewhere the bytes as they are. Bytes that are not UTF-8 give the empty path, which names no file.
std::filesystem::path systemPath(const std::string& utf8Path);
