/*
 * Reads and sets the process's working directory through the error-code forms of std::filesystem,
 * so a failure comes back as an empty string or false instead of an exception.
 */
#include "platform/working_directory.h"

#include <filesystem>
#include <system_error>

std::string currentWorkingDirectory()
{
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::current_path(error);
    return error ? std::string() : directory.string();
}

bool restoreWorkingDirectory(const std::string& directory)
{
    if (directory.empty())
        return false;
    std::error_code error;
    std::filesystem::current_path(directory, error);
    return !error;
}
