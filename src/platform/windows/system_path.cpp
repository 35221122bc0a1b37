/*
 * Builds the path from UTF-16, so the ANSI code page plays no part.
 */
#include "platform/system_path.h"

#include "platform/windows/wide_text.h"

std::filesystem::path systemPath(const std::string& utf8Path)
{
    return std::filesystem::path(wideFromUtf8(utf8Path));
}
