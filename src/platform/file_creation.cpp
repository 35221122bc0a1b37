#include "platform/file_creation.h"

#include "platform/system_calls.h"
#include "platform/system_path.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

bool createOrEmptyFile(std::string path)
{
    if (const std::optional<unsigned long> error = createOrEmptyFileError(path)) {
        std::cerr << "Could not create a new file (error: " << *error << " )\n";
        return false;
    }
    return true;
}

bool removeFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::remove(systemPath(path), error);
}

bool folderTakesNewFiles(const std::string& folder)
{
    const std::string probe = folder + "/.mapownik-write-check";
    std::FILE* file = openFileForWriting(probe);
    if (!file)
        return false;
    std::fclose(file);
    removeFile(probe);
    return true;
}
