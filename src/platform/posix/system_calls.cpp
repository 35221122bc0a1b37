#include "platform/system_calls.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

std::FILE* openFileForWriting(const std::string& path)
{
    return std::fopen(path.c_str(), "wb");
}

std::FILE* openFileForAppending(const std::string& path)
{
    return std::fopen(path.c_str(), "ab");
}

bool flushToDisk(std::FILE* file)
{
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

bool replaceFile(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::optional<unsigned long> createOrEmptyFileError(const std::string& path)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0)
        return static_cast<unsigned long>(errno);
    ::close(file);
    return std::nullopt;
}

std::tm localCalendarTime(std::time_t moment)
{
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}
