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

std::optional<std::vector<std::string>> installedDialogCommand(sf::WindowHandle owner)
{
    for (const std::vector<std::string>& command : fileDialogCommands(owner))
        if (isProgramOnPath(command.front()))
            return command;
    return std::nullopt;
}

}  // namespace

// The dialog program as a child process; none when no dialog program is installed.
class RunningFileDialog::Session {
public:
    explicit Session(sf::WindowHandle owner)
    {
        if (const std::optional<std::vector<std::string>> command = installedDialogCommand(owner))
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

std::vector<std::vector<std::string>> fileDialogCommands(sf::WindowHandle owner)
{
    const std::string window = std::to_string(owner);
    return {
        {"zenity", "--file-selection", "--modal", "--attach=" + window, "--title=Wybierz mapke",
         "--file-filter=Image files (.png) | *.png *.PNG", "--file-filter=All files | *"},
        {"kdialog", "--attach", window, "--title", "Wybierz mapke", "--getopenfilename", ".",
         "*.png *.PNG|Image files (.png)\n*|All files"},
    };
}

bool fileDialogAvailable()
{
    return installedDialogCommand(sf::WindowHandle{}).has_value();
}

RunningFileDialog::RunningFileDialog(sf::WindowHandle owner)
    : m_session(std::make_unique<Session>(owner))
{
}

RunningFileDialog::~RunningFileDialog() = default;

std::optional<std::string> RunningFileDialog::poll()
{
    return m_session->poll();
}
