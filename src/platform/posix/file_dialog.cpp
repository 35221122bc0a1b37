#include "platform/file_dialog.h"

#include "platform/posix/process_output.h"

#include <iostream>

namespace {

std::string withoutTrailingNewlines(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

std::optional<std::vector<std::string>> installedDialogCommand()
{
    for (const std::vector<std::string>& command : fileDialogCommands())
        if (isProgramOnPath(command.front()))
            return command;
    return std::nullopt;
}

}  // namespace

// The dialog program as a child process; none when no dialog program is installed.
class RunningFileDialog::Session {
public:
    Session()
    {
        if (const std::optional<std::vector<std::string>> command = installedDialogCommand())
            m_dialog.emplace(*command);
        else
            std::cout << "No file dialog found: install zenity or kdialog to add maps\n";
    }

    std::optional<std::string> poll()
    {
        if (!m_dialog)
            return "";
        const std::optional<ProcessOutput> result = m_dialog->poll();
        if (!result)
            return std::nullopt;
        return result->exitedNormally && result->exitCode == 0 ? withoutTrailingNewlines(result->standardOutput) : "";
    }

private:
    std::optional<RunningProcess> m_dialog;
};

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
    return installedDialogCommand().has_value();
}

RunningFileDialog::RunningFileDialog()
    : m_session(std::make_unique<Session>())
{
}

RunningFileDialog::~RunningFileDialog() = default;

std::optional<std::string> RunningFileDialog::poll()
{
    return m_session->poll();
}
