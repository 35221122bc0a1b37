#pragma once

#include <SFML/Window/WindowHandle.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The desktop's file-open dialog, open beside the program's windows (which go on drawing) until the user
// closes it. It belongs to the window that opened it, which it stays above.
class RunningFileDialog {
public:
    // Opens the dialog, owned by `owner`. With no dialog program installed it says so on the console and
    // has ended at once with nothing picked.
    explicit RunningFileDialog(sf::WindowHandle owner);
    // A dialog still open is closed.
    ~RunningFileDialog();
    RunningFileDialog(const RunningFileDialog&) = delete;
    RunningFileDialog& operator=(const RunningFileDialog&) = delete;

    // Never waits: nothing while the dialog is open; then the chosen path, or an empty string when the
    // user cancelled, the dialog failed or no dialog program is installed.
    std::optional<std::string> poll();

private:
    class Session;  // how the system's dialog runs
    std::unique_ptr<Session> m_session;
};

// False when no dialog program is installed, so the dialog cannot ask the user.
bool fileDialogAvailable();

// The argument lists of the dialog programs tried in turn (zenity, then kdialog): a single existing
// file, modal and attached to the window `owner`, offering "Image files (.png)" (selected first) and "All
// files".
std::vector<std::vector<std::string>> fileDialogCommands(sf::WindowHandle owner);

// True for a path of at least five characters whose last four are exactly ".png".
bool hasPngEnding(const std::string& path);
