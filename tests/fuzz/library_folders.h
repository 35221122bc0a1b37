#pragma once
// Whether a path built from a map name stays directly inside its library folder, as the operating system
// sees the path: it ends at its first NUL.

#include <filesystem>
#include <string>

inline bool staysDirectlyIn(const std::string& path, const std::filesystem::path& folder)
{
    const std::filesystem::path asOpened = std::filesystem::path(path.c_str()).lexically_normal();
    return asOpened.parent_path() == folder && asOpened.filename() != "." && asOpened.filename() != "..";
}
