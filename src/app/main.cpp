#include "app/command_line.h"
#include "app/quiz_screen.h"
#include "app/screen_loop.h"
#include "app/working_folder.h"
#include "editor/editor_screen.h"
#include "platform/console_window.h"
#include "platform/window_system.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    if (const auto exitCode = handleCommandLine(arguments, MAPOWNIK_VERSION, std::cout, std::cerr))
        return *exitCode;
    if (const auto problem = windowSystemUnreachable()) {
        std::cerr << *problem << std::endl;
        return 1;
    }
    // Messages are few and the user should see each at once, even when the console is a file or a pipe.
    std::cout.setf(std::ios::unitbuf);
    showUtf8OnConsole();
    // The program works in the folder that holds Files/: the one it is started in (run.sh and the launcher
    // start it in the user's data folder), or on Windows the zip's own or the user's library
    // (working_folder.h). That folder is named by the empty path, so every path the program opens or
    // prints stays the short "Files/...".
    enterWorkingFolder();
    ProgramState state{DataFolder(std::filesystem::path())};
    Resources resources(state.data);
    return runScreenLoop(
        state, [&] { return runQuizScreen(state, resources); }, [&] { runEditor(state, resources); });
}
