#include "library/tab_separated.h"

#include "platform/atomic_file.h"
#include "platform/file_reading.h"

std::vector<std::string> tabSeparatedFields(const std::string& line)
{
    const std::size_t length = !line.empty() && line.back() == '\r' ? line.size() - 1 : line.size();
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab < length; tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start, length - start));
    return fields;
}

bool isNameWord(const std::string& text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return false;
    return !text.empty();
}

std::optional<int> smallWholeNumber(const std::string& text)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

bool appendLines(const std::string& path, const std::string& lines)
{
    std::ifstream old = openForReading(path);
    char last = '\n';
    if (old && old.seekg(-1, std::ios::end))
        old.get(last);
    return appendToFile(path, last == '\n' ? lines : '\n' + lines);
}
