#include "platform/atomic_file.h"

#include "platform/system_calls.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

std::string temporarySiblingPath(const std::string& path)
{
    return path + ".tmp";
}

bool writeFileAtomically(const std::string& path, const std::string& content)
{
    const std::string temporary = temporarySiblingPath(path);
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    const bool flushed = written && flushToDisk(file);
    const bool closed = std::fclose(file) == 0;
    if (!(written && flushed && closed) || !replaceFile(temporary, path)) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool appendToFile(const std::string& path, const std::string& text)
{
    std::error_code error;
    const std::uintmax_t oldSize = std::filesystem::exists(path, error) ? std::filesystem::file_size(path, error) : 0;
    if (error)
        return false;
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool flushed = written && flushToDisk(file);
    const bool closed = std::fclose(file) == 0;
    if (written && flushed && closed)
        return true;
    std::filesystem::resize_file(path, oldSize, error);
    return false;
}
