#include "library/catalogue.h"

#include "library/library_paths.h"
#include "platform/file_reading.h"

#include <iostream>

std::vector<std::string> parseCatalogue(std::istream& in)
{
    std::vector<std::string> names;
    std::string word;
    while (in >> word)
        names.push_back(word);
    return names;
}

std::optional<std::vector<std::string>> readCatalogueFile(const DataFolder& data)
{
    std::ifstream file = openForReading(data.path(catalogueFilePath));
    if (!file.is_open())
        return std::nullopt;
    return parseCatalogue(file);
}

std::vector<std::string> keepSafeMapNames(const std::vector<std::string>& names)
{
    std::vector<std::string> safe;
    for (const std::string& name : names) {
        if (isSafeMapName(name))
            safe.push_back(name);
        else
            std::cout << "mapnames.txt: ignoring the map name " << name << ", it may not contain / or \\ or be . or ..\n";
    }
    return safe;
}

std::string formatCatalogue(const std::vector<std::string>& names)
{
    std::string content;
    for (const std::string& name : names)
        content += name + "\n";
    return content;
}
