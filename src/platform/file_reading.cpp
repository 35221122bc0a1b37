#include "platform/file_reading.h"

#include <filesystem>
#include <system_error>

std::ifstream openForReading(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return std::ifstream();
    return std::ifstream(path);
}
