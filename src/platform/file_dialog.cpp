#include "platform/file_dialog.h"

#include "platform/process_output.h"

#include <iostream>

#ifndef _WIN32

namespace {

std::string withoutTrailingNewlines(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

}  // namespace

std::vector<std::vector<std::string>> fileDialogCommands()
{
    return {
        {"zenity", "--file-selection", "--title=Wybierz mapke", "--file-filter=All files | *",
         "--file-filter=Image files (.png) | *.png *.PNG"},
        {"kdialog", "--title", "Wybierz mapke", "--getopenfilename", ".",
         "*|All files\n*.png *.PNG|Image files (.png)"},
    };
}

bool fileDialogAvailable()
{
    for (const std::vector<std::string>& command : fileDialogCommands())
        if (isProgramOnPath(command.front()))
            return true;
    return false;
}

std::string pickFileWithDialog()
{
    for (const std::vector<std::string>& command : fileDialogCommands()) {
        if (!isProgramOnPath(command.front()))
            continue;
        const ProcessOutput result = runCapturingOutput(command);
        return result.exitedNormally && result.exitCode == 0 ? withoutTrailingNewlines(result.standardOutput) : "";
    }
    std::cout << "No file dialog found: install zenity or kdialog to add maps\n";
    return "";
}

#endif

bool hasPngEnding(const std::string& path)
{
    return path.size() >= 5 && path.compare(path.size() - 4, 4, ".png") == 0;
}
