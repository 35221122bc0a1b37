#include "platform/system_path.h"

std::filesystem::path systemPath(const std::string& utf8Path)
{
    return std::filesystem::path(utf8Path);
}
