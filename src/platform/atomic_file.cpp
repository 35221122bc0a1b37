#include "platform/atomic_file.h"

#include "platform/file_creation.h"
#include "platform/system_calls.h"

#include <cstdio>
#include <string>

std::string temporarySiblingPath(const std::string& path)
{
    return path + ".tmp";
}

bool writeFileAtomically(const std::string& path, const std::string& content)
{
    const std::string temporary = temporarySiblingPath(path);
    std::FILE* file = openFileForWriting(temporary);
    if (!file)
        return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    const bool flushed = written && flushToDisk(file);
    const bool closed = std::fclose(file) == 0;
    if (!(written && flushed && closed) || !replaceFile(temporary, path)) {
        removeFile(temporary);
        return false;
    }
    return true;
}
