#pragma once
// Every regular file under a folder with its content, to check that an operation changed exactly what it
// should and left every other file byte for byte as it was.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

using FileContents = std::map<std::string, std::string>;

inline std::string fileContent(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Every regular file under `folder` by path relative to it, leaving out those under `skipped`.
inline FileContents snapshot(const std::filesystem::path& folder, const std::string& skipped = "")
{
    namespace fs = std::filesystem;
    FileContents files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string relative = fs::relative(entry.path(), folder).string();
        const bool isSkipped = !skipped.empty() && relative.rfind(skipped + "/", 0) == 0;
        if (entry.is_regular_file() && !isSkipped)
            files[relative] = fileContent(entry.path());
    }
    return files;
}
