#include "platform/atomic_file.h"

#include "platform/file_creation.h"
#include "platform/system_calls.h"
#include "platform/system_path.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

std::string temporarySiblingPath(const std::string& path)
{
    return path + ".tmp";
}

namespace {

// Writes the bytes, flushes them to the disk and closes the file, which is closed whatever failed.
bool writeToDiskAndClose(std::FILE* file, const std::string& bytes)
{
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool flushed = written && flushToDisk(file);
    const bool closed = std::fclose(file) == 0;
    return written && flushed && closed;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& content)
{
    const std::string temporary = temporarySiblingPath(path);
    std::FILE* file = openFileForWriting(temporary);
    if (!file)
        return false;
    if (!writeToDiskAndClose(file, content) || !replaceFile(temporary, path)) {
        removeFile(temporary);
        return false;
    }
    return true;
}

bool appendToFile(const std::string& path, const std::string& text)
{
    const std::filesystem::path onSystem = systemPath(path);
    std::error_code error;
    const std::uintmax_t oldSize = std::filesystem::exists(onSystem, error) ? std::filesystem::file_size(onSystem, error) : 0;
    if (error)
        return false;
    std::FILE* file = openFileForAppending(path);
    if (!file)
        return false;
    if (writeToDiskAndClose(file, text))
        return true;
    std::filesystem::resize_file(onSystem, oldSize, error);
    return false;
}
