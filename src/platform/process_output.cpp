/*
 * Starts a child with posix_spawnp, its standard output tied to a pipe, reads that pipe to its end
 * and then collects the exit status. The PATH lookup stands apart from this and starts nothing. On
 * Windows none of it is compiled.
 */
#include "platform/process_output.h"

#ifndef _WIN32

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string readAll(int descriptor)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        // A read interrupted by a signal is tried again; end of file or any other error ends the
        // loop, and the text gathered so far is returned.
        if (count > 0)
            text.append(buffer, static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            break;
    }
    return text;
}

int waitForExit(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace

ProcessOutput runCapturingOutput(const std::vector<std::string>& command)
{
    ProcessOutput output;
    int pipeEnds[2];
    if (command.empty() || ::pipe(pipeEnds) != 0)
        return output;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in the order added, so the write end is standard output before
    // both pipe descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    // posix_spawnp finds the end of the arguments by this null pointer.
    arguments.push_back(nullptr);

    pid_t child = 0;
    const int spawnError = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    // The parent's write end has to go before reading starts: while it is open, read never reports
    // end of file and readAll would not return.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawnError != 0) {
        ::close(pipeEnds[0]);
        return output;
    }
    // Reading comes before waiting, since a child that has filled the pipe blocks in its write and
    // would never exit.
    output.standardOutput = readAll(pipeEnds[0]);
    ::close(pipeEnds[0]);
    const int status = waitForExit(child);
    output.exitedNormally = WIFEXITED(status);
    output.exitCode = output.exitedNormally ? WEXITSTATUS(status) : -1;
    return output;
}

bool isProgramOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    if (!path || program.empty() || program.find('/') != std::string::npos)
        return false;
    std::istringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty PATH entry stands for the current folder, so the program "ls" becomes "./ls"
        // there.
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

#endif
