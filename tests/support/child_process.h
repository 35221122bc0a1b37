#pragma once
// Watching a child process a test starts through a script that writes its process id into a file.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <sys/types.h>
#include <thread>

// The process id the script wrote into `path`, once it has; 0 when it has not within 20 seconds.
inline pid_t waitForProcessId(const std::string& path)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < limit) {
        pid_t pid = 0;
        if (std::ifstream(path) >> pid && pid > 0)
            return pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

// True when no process has that id any more: it ended and its parent waited for it (a child not waited
// for stays behind as a zombie, which still has its id).
inline bool processGone(pid_t pid)
{
    return pid > 0 && ::kill(pid, 0) == -1 && errno == ESRCH;
}
