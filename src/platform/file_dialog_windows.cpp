#ifdef _WIN32

#include "platform/file_dialog.h"

#include <windows.h>
#include <commdlg.h>

std::vector<std::vector<std::string>> fileDialogCommands()
{
    return {};
}

bool fileDialogAvailable()
{
    return true;
}

std::string pickFileWithDialog()
{
    wchar_t path[1260] = {0};
    static const wchar_t filter[] = L"All files\0*.*\0Image files (.png)\0*.PNG\0";
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.lpstrFilter = filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    dialog.nMaxFile = 1260;
    dialog.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    if (GetOpenFileNameW(&dialog) != TRUE)
        return "";
    std::string narrow;
    for (const wchar_t* unit = path; *unit; ++unit)
        narrow.push_back(static_cast<char>(*unit & 0xFF));
    return narrow;
}

#endif
