#include "platform/system_calls.h"

#include <io.h>
#include <windows.h>

bool flushToDisk(std::FILE* file)
{
    return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}

bool replaceFile(const std::string& from, const std::string& to)
{
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

std::optional<unsigned long> createOrEmptyFileError(const std::string& path)
{
    const std::wstring widePath(path.begin(), path.end());
    HANDLE file = CreateFileW(widePath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError();
    CloseHandle(file);
    return std::nullopt;
}

std::tm localCalendarTime(std::time_t moment)
{
    std::tm local{};
    localtime_s(&local, &moment);
    return local;
}
