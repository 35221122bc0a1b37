#include "platform/working_directory.h"

#include <windows.h>

// The directory travels as UTF-8 so that a folder name outside the ANSI code page survives the round trip.

namespace {

std::string toUtf8(const std::wstring& wide)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return std::string();
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, narrow.data(), size, nullptr, nullptr);
    narrow.pop_back();
    return narrow;
}

std::wstring fromUtf8(const std::string& narrow)
{
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, narrow.c_str(), -1, nullptr, 0);
    if (size <= 0)
        return std::wstring();
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, narrow.c_str(), -1, wide.data(), size);
    wide.pop_back();
    return wide;
}

}  // namespace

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
    return toUtf8(directory);
}

bool restoreWorkingDirectory(const std::string& directory)
{
    const std::wstring wide = fromUtf8(directory);
    return !wide.empty() && SetCurrentDirectoryW(wide.c_str()) != 0;
}
