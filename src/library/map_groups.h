#pragma once
// The groups the chooser shows the maps in, Files/map-groups.txt: one line a map, "<map> <group>", in the
// order the chooser shows them; a group's name has "_" for its spaces. The bundled library ships the file
// for its maps. The catalogue keeps its own order: the groups only change where a row is drawn.

#include "library/library_paths.h"

#include <istream>
#include <optional>
#include <string>
#include <vector>

inline const char* const mapGroupsFilePath = "Files/map-groups.txt";

// The group a map not in the file goes to, at the end: the user's own maps.
inline const char* const ownMapsGroup = "Moje_mapki";

struct MapGroupEntry {
    std::string map;
    std::string group;

    bool operator==(const MapGroupEntry& other) const { return map == other.map && group == other.group; }
};

// The file's lines; nullopt when a line that is not blank holds other than two words, or a map is listed
// twice: such a file orders nothing.
std::optional<std::vector<MapGroupEntry>> parseMapGroups(std::istream& in);

// Reads and parses the file; nullopt when it is missing or broken.
std::optional<std::vector<MapGroupEntry>> readMapGroupsFile(const DataFolder& data);

// One line of the chooser: a group's heading, or a map by its catalogue position.
struct ChooserLine {
    bool heading = false;
    std::string group;  // the heading's group, as the file names it
    int mapIndex = -1;  // the catalogue position of a map's line

    bool operator==(const ChooserLine& other) const
    {
        return heading == other.heading && group == other.group && mapIndex == other.mapIndex;
    }
};

// The chooser's lines for the catalogue: each group's heading followed by its maps in the file's order,
// the groups in the order the file first names them; the catalogue's maps the file does not name under
// "Moje_mapki" at the end, in the catalogue's order. A group with no map of the catalogue has no heading.
// Without groups (no file, or a broken one), the catalogue's maps in its order and no headings.
std::vector<ChooserLine> chooserLines(const std::vector<std::string>& catalogue,
                                      const std::optional<std::vector<MapGroupEntry>>& groups);
