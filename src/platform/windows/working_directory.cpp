#include "platform/working_directory.h"

#include "platform/windows/wide_text.h"

#include <windows.h>

// The directory travels as UTF-8 so that a folder name outside the ANSI code page survives the round trip.

std::string currentWorkingDirectory()
{
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    if (size == 0)
        return std::string();
    std::wstring directory(size, L'\0');
    const DWORD length = GetCurrentDirectoryW(size, directory.data());
    if (length == 0 || length >= size)
        return std::string();
    directory.resize(length);
    return utf8FromWide(directory);
}

bool restoreWorkingDirectory(const std::string& directory)
{
    const std::wstring wide = wideFromUtf8(directory);
    return !wide.empty() && SetCurrentDirectoryW(wide.c_str()) != 0;
}
