// The chooser's groups: the input is a catalogue, a NUL, then a group file. Whatever the file holds, the
// chooser's lines show every catalogue entry exactly once, each group under one heading of its own, and a
// file that is not read as groups leaves the catalogue's order without headings.

#include "fuzz_check.h"
#include "library/catalogue.h"
#include "library/map_groups.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    std::istringstream catalogueText(input.substr(0, split));
    std::istringstream groupsText(split == std::string::npos ? std::string() : input.substr(split + 1));
    const std::vector<std::string> catalogue = parseCatalogue(catalogueText);
    const std::optional<std::vector<MapGroupEntry>> groups = parseMapGroups(groupsText);

    const std::vector<ChooserLine> lines = chooserLines(catalogue, groups);
    std::vector<int> shown(catalogue.size(), 0);
    std::set<std::string> headed;
    bool lastWasHeading = false;
    for (const ChooserLine& line : lines) {
        if (line.heading) {
            require(groups.has_value(), "headings only with groups");
            require(!lastWasHeading, "no heading without a map under it");
            require(headed.insert(line.group).second, "one heading a group");
        } else {
            require(line.mapIndex >= 0 && line.mapIndex < static_cast<int>(catalogue.size()), "a catalogue entry");
            require(!groups || headed.count(line.group) == 1, "a map under its group's heading");
            ++shown[line.mapIndex];
        }
        lastWasHeading = line.heading;
    }
    require(!lastWasHeading, "the last line is a map");
    for (const int times : shown)
        require(times == 1, "every catalogue entry shown once");
    if (!groups)
        for (std::size_t i = 0; i < lines.size(); ++i)
            require(lines[i].mapIndex == static_cast<int>(i), "the catalogue's order without groups");
    return 0;
}
