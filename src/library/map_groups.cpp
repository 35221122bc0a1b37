#include "library/map_groups.h"

#include "platform/file_reading.h"

#include <map>
#include <set>
#include <sstream>

std::optional<std::vector<MapGroupEntry>> parseMapGroups(std::istream& in)
{
    std::vector<MapGroupEntry> entries;
    std::set<std::string> listed;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        MapGroupEntry entry;
        std::string extra;
        if (!(words >> entry.map))
            continue;  // a blank line
        if (!(words >> entry.group) || (words >> extra) || !listed.insert(entry.map).second)
            return std::nullopt;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<std::vector<MapGroupEntry>> readMapGroupsFile(const DataFolder& data)
{
    std::ifstream file = openForReading(data.path(mapGroupsFilePath));
    if (!file.is_open())
        return std::nullopt;
    return parseMapGroups(file);
}

std::vector<ChooserLine> chooserLines(const std::vector<std::string>& catalogue,
                                      const std::optional<std::vector<MapGroupEntry>>& groups)
{
    std::vector<ChooserLine> lines;
    if (!groups) {
        for (int i = 0; i < static_cast<int>(catalogue.size()); ++i)
            lines.push_back({false, "", i});
        return lines;
    }
    std::map<std::string, int> catalogueIndex;
    for (int i = static_cast<int>(catalogue.size()) - 1; i >= 0; --i)
        catalogueIndex[catalogue[i]] = i;  // a name listed twice: its first place

    std::vector<std::string> groupOrder;
    std::map<std::string, std::vector<int>> mapsOfGroup;
    std::set<int> grouped;
    for (const MapGroupEntry& entry : *groups) {
        const auto found = catalogueIndex.find(entry.map);
        if (found == catalogueIndex.end())
            continue;
        if (!mapsOfGroup.count(entry.group))
            groupOrder.push_back(entry.group);
        mapsOfGroup[entry.group].push_back(found->second);
        grouped.insert(found->second);
    }
    std::vector<int> ownMaps;
    for (int i = 0; i < static_cast<int>(catalogue.size()); ++i)
        if (!grouped.count(i))
            ownMaps.push_back(i);
    if (!ownMaps.empty()) {
        if (!mapsOfGroup.count(ownMapsGroup))
            groupOrder.push_back(ownMapsGroup);
        std::vector<int>& own = mapsOfGroup[ownMapsGroup];
        own.insert(own.end(), ownMaps.begin(), ownMaps.end());
    }
    for (const std::string& group : groupOrder) {
        lines.push_back({true, group, -1});
        for (int index : mapsOfGroup[group])
            lines.push_back({false, group, index});
    }
    return lines;
}
