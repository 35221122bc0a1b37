#pragma once

#include <optional>
#include <string>
#include <vector>

struct ProcessOutput {
    bool exitedNormally = false;
    int exitCode = -1;
    std::string standardOutput;
};

// A program started with an argument list (never through a shell, so no argument is interpreted) that
// runs beside the caller, who polls it; its standard error is discarded.
class RunningProcess {
public:
    // A program that cannot be started counts as ended at once, without a normal exit.
    explicit RunningProcess(const std::vector<std::string>& command);
    // A program still running is asked to end (and killed when it has not within half a second), then
    // waited for, so none outlives its owner.
    ~RunningProcess();
    RunningProcess(const RunningProcess&) = delete;
    RunningProcess& operator=(const RunningProcess&) = delete;

    // Never waits: takes what the program has written so far (so it never stalls on a full pipe) and
    // gives nothing while it runs; once it has ended, how it ended and everything it wrote.
    std::optional<ProcessOutput> poll();

    // The process id while it may run; -1 for a program that could not be started.
    int pid() const { return m_pid; }

private:
    void readAvailable();
    void stop();

    int m_pid = -1;
    int m_output = -1;  // the read end of the program's standard output, non-blocking
    std::string m_written;
    std::optional<ProcessOutput> m_ended;
};

// True when `program` names an executable file in one of the PATH folders.
bool isProgramOnPath(const std::string& program);
