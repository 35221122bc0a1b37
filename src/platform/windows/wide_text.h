#pragma once
// The program holds text and paths in UTF-8; Windows's own calls (files, the working directory, the
// dialog) take and give UTF-16. Text that is not valid in its encoding becomes the empty string, which
// names no file, rather than a path to some other file.

#include <string>

std::wstring wideFromUtf8(const std::string& utf8);
std::string utf8FromWide(const std::wstring& wide);
