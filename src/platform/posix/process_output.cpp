#include "platform/posix/process_output.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// The process id of the started program and the read end of its standard output, or nothing.
struct Spawned {
    pid_t pid;
    int output;
};

std::optional<Spawned> spawnWithOutputPipe(const std::vector<std::string>& command)
{
    int pipeEnds[2];
    if (command.empty() || ::pipe(pipeEnds) != 0)
        return std::nullopt;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    pid_t child = 0;
    const int spawnError = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawnError != 0) {
        ::close(pipeEnds[0]);
        return std::nullopt;
    }
    ::fcntl(pipeEnds[0], F_SETFL, ::fcntl(pipeEnds[0], F_GETFL) | O_NONBLOCK);
    ::fcntl(pipeEnds[0], F_SETFD, FD_CLOEXEC);
    return Spawned{child, pipeEnds[0]};
}

// The child's wait status once it has ended, never waiting.
std::optional<int> exitStatusIfEnded(pid_t child)
{
    int status = 0;
    pid_t result;
    while ((result = ::waitpid(child, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    return result == child ? std::optional<int>(status) : std::nullopt;
}

bool endsWithin(pid_t child, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!exitStatusIfEnded(child)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void waitForEnd(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

RunningProcess::RunningProcess(const std::vector<std::string>& command)
{
    if (const std::optional<Spawned> spawned = spawnWithOutputPipe(command)) {
        m_pid = spawned->pid;
        m_output = spawned->output;
    } else {
        m_ended = ProcessOutput{};
    }
}

RunningProcess::~RunningProcess()
{
    if (!m_ended)
        stop();
    if (m_output >= 0)
        ::close(m_output);
}

std::optional<ProcessOutput> RunningProcess::poll()
{
    if (m_ended)
        return m_ended;
    readAvailable();
    const std::optional<int> status = exitStatusIfEnded(m_pid);
    if (!status)
        return std::nullopt;
    // What the program wrote before it ended is all in the pipe by now.
    readAvailable();
    ProcessOutput output;
    output.exitedNormally = WIFEXITED(*status);
    output.exitCode = output.exitedNormally ? WEXITSTATUS(*status) : -1;
    output.standardOutput = std::move(m_written);
    m_ended = std::move(output);
    return m_ended;
}

void RunningProcess::readAvailable()
{
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(m_output, buffer, sizeof buffer);
        if (count > 0)
            m_written.append(buffer, static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            return;
    }
}

void RunningProcess::stop()
{
    ::kill(m_pid, SIGTERM);
    if (endsWithin(m_pid, std::chrono::milliseconds(500)))
        return;
    ::kill(m_pid, SIGKILL);
    waitForEnd(m_pid);
}

bool isProgramOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    if (!path || program.empty() || program.find('/') != std::string::npos)
        return false;
    std::istringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0)
            return true;
    }
    return false;
}
