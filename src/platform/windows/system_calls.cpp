/*
 * Carries out the file calls on UTF-8 paths by widening them first, and reports failure as null,
 * false or the system's error number.
 */
#include "platform/system_calls.h"

#include "platform/windows/wide_text.h"

#include <io.h>
#include <windows.h>

std::FILE* openFileForWriting(const std::string& path)
{
    return _wfopen(wideFromUtf8(path).c_str(), L"wb");
}

std::FILE* openFileForAppending(const std::string& path)
{
    return _wfopen(wideFromUtf8(path).c_str(), L"ab");
}

bool flushToDisk(std::FILE* file)
{
    // fflush hands the C library's buffer to the system and _commit then sends it to the disk; in
    // the other order the last bytes would be left behind.
    return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}

bool replaceFile(const std::string& from, const std::string& to)
{
    return MoveFileExW(wideFromUtf8(from).c_str(), wideFromUtf8(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

std::optional<unsigned long> createOrEmptyFileError(const std::string& path)
{
    // Share mode 0 makes this fail while another handle has the file open for reading or writing.
    HANDLE file = CreateFileW(wideFromUtf8(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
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
