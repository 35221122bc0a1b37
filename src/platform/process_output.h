#pragma once

#include <string>
#include <vector>

struct ProcessOutput {
    bool exitedNormally = false;
    int exitCode = -1;
    std::string standardOutput;
};

// Runs a program with an argument list (never through a shell, so no argument is interpreted) and
// collects its standard output; its standard error is discarded. Blocks until it ends.
ProcessOutput runCapturingOutput(const std::vector<std::string>& command);

// True when `program` names an executable file in one of the PATH folders.
bool isProgramOnPath(const std::string& program);
