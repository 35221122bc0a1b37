#include "platform/file_creation.h"

#include <iostream>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

void reportCreationFailure(unsigned long errorCode)
{
    std::cerr << "Could not create a new file (error: " << errorCode << " )\n";
}

}  // namespace

#ifdef _WIN32

bool createOrEmptyFile(std::string path)
{
    const std::wstring widePath(path.begin(), path.end());
    HANDLE file = CreateFileW(widePath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        reportCreationFailure(GetLastError());
        return false;
    }
    CloseHandle(file);
    return true;
}

#else

bool createOrEmptyFile(std::string path)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0) {
        reportCreationFailure(static_cast<unsigned long>(errno));
        return false;
    }
    ::close(file);
    return true;
}

#endif
