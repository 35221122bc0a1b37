#include "platform/file_reading.h"

#include "platform/system_path.h"

#include <filesystem>
#include <sstream>
#include <system_error>

std::ifstream openForReading(const std::string& path, std::ios::openmode mode)
{
    const std::filesystem::path file = systemPath(path);
    std::error_code error;
    if (std::filesystem::is_directory(file, error))
        return std::ifstream();
    return std::ifstream(file, mode);
}

std::optional<std::string> readWholeFile(const std::string& path)
{
    std::ifstream file = openForReading(path, std::ios::binary);
    if (!file.is_open())
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad())
        return std::nullopt;
    return content.str();
}
