#include "library/handoff_file.h"

#include "library/library_paths.h"
#include "platform/atomic_file.h"
#include "platform/file_reading.h"

std::string parseHandoffPath(std::istream& in)
{
    std::string path;
    std::string word;
    while (in >> word)
        path += word + " ";
    if (!path.empty())
        path.pop_back();
    return path;
}

std::optional<std::string> readHandoffFile(const DataFolder& data)
{
    std::ifstream file = openForReading(data.path(handoffFilePath));
    if (!file.is_open())
        return std::nullopt;
    return parseHandoffPath(file);
}

bool writeHandoffFile(const DataFolder& data, const std::string& content)
{
    return writeFileAtomically(data.path(handoffFilePath), content);
}
