/*
 * Finds the running program's folder and the user's roaming application data folder, turning both
 * from UTF-16 into UTF-8 and giving an empty string on failure.
 */
#include "platform/program_folders.h"

#include "platform/windows/wide_text.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

std::string programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return std::string();
        // A length equal to the buffer size means the path was cut off, so the buffer doubles,
        // from 260 to 520 characters, and the call is repeated.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::string() : utf8FromWide(path.substr(0, separator));
}

std::string userDataFolder()
{
    PWSTR folder = nullptr;
    const bool found = SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &folder) == S_OK;
    const std::string utf8 = found ? utf8FromWide(folder) : std::string();
    // The string is ours to free even when the call failed; freeing null does nothing.
    CoTaskMemFree(folder);
    return utf8;
}
