#pragma once
// Whether a path built from a map name stays directly inside its library folder, as the operating system
// sees the path: it ends at its first NUL. Checked as the working directory and as another data folder
// open it.

#include "library/library_paths.h"

#include <filesystem>
#include <string>

inline bool staysDirectlyIn(const std::string& path, const std::filesystem::path& folder)
{
    for (const DataFolder& data : {DataFolder(""), DataFolder("/data")}) {
        const std::filesystem::path asOpened = std::filesystem::path(data.path(path).c_str()).lexically_normal();
        if (asOpened.parent_path() != data.root / folder || asOpened.filename() == "." || asOpened.filename() == "..")
            return false;
    }
    return true;
}
