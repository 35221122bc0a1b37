#include "platform/file_creation.h"

#include "platform/system_calls.h"

#include <iostream>
#include <optional>

bool createOrEmptyFile(std::string path)
{
    if (const std::optional<unsigned long> error = createOrEmptyFileError(path)) {
        std::cerr << "Could not create a new file (error: " << *error << " )\n";
        return false;
    }
    return true;
}
