#include "platform/file_dialog.h"

#include "platform/posix/process_output.h"

#include <cstddef>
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

// The command without what attaches the dialog to the owner window.
std::vector<std::string> unattached(const std::vector<std::string>& command)
{
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < command.size(); ++i) {
        if (command[i] == "--attach")
            ++i;  // and the window id after it
        else if (command[i] != "--modal" && command[i].rfind("--attach=", 0) != 0)
            kept.push_back(command[i]);
    }
    return kept;
}

// Both programs end with 1 when the user cancels.
bool cancelled(const ProcessOutput& result)
{
    return result.exitedNormally && result.exitCode == 1;
}

}  // namespace

// The dialog program as a child process; none when no dialog program is installed. A dialog program that
// fails rather than asking (zenity from 3.90 on no longer knows --attach) is started once more, unattached.
class RunningFileDialog::Session {
public:
    explicit Session(sf::WindowHandle owner)
    {
        if (const std::optional<std::vector<std::string>> command = installedDialogCommand(owner)) {
            m_dialog.emplace(*command);
            m_unattached = unattached(*command);
        } else {
            std::cout << "No file dialog found: install zenity or kdialog to add maps\n";
        }
    }

    std::optional<std::string> poll()
    {
        if (!m_dialog)
            return "";
        const std::optional<ProcessOutput> result = m_dialog->poll();
        if (!result)
            return std::nullopt;
        if (result->exitedNormally && result->exitCode == 0)
            return withoutTrailingNewlines(result->standardOutput);
        if (cancelled(*result) || !m_unattached)
            return "";
        m_dialog.reset();
        m_dialog.emplace(*m_unattached);
        m_unattached.reset();
        return std::nullopt;
    }

private:
    std::optional<RunningProcess> m_dialog;
    std::optional<std::vector<std::string>> m_unattached;  // until it has been tried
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
