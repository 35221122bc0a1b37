#pragma once
// The list of every version of the bundled maps' files ever shipped (Files/map-versions.txt in the bundled
// library): per map and file, the fingerprints of its contents. A user's copy of a bundled map whose files
// all match shipped versions was never edited, so a corrected bundled map may replace it.
//
// One line per file version: the map's name, "points" or "image", and the fingerprint (16 hex digits).
// Lines that do not read so are ignored.

#include <cstdint>
#include <filesystem>
#include <istream>
#include <map>
#include <set>
#include <string>

inline const char* const mapVersionsFilePath = "Files/map-versions.txt";

// Far larger than the list will grow (two lines per map and version).
constexpr std::uintmax_t maxMapVersionsBytes = 8 * 1024 * 1024;

enum class MapFileKind { Points, Image };

// 64-bit FNV-1a of the bytes, as 16 lower-case hex digits.
std::string fileFingerprint(const std::string& bytes);

struct MapVersions {
    // fingerprints by map name, for the points file and the image
    std::map<std::string, std::set<std::string>> points;
    std::map<std::string, std::set<std::string>> images;

    bool shipped(const std::string& map, MapFileKind kind, const std::string& bytes) const;
    void add(const std::string& map, MapFileKind kind, const std::string& fingerprint);
};

MapVersions parseMapVersions(std::istream& in);

struct MapVersionsReading {
    MapVersions versions;  // empty when the list is missing or cannot be read
    std::string problem;   // why a list that is there could not be read; empty otherwise
};

// Reads the list inside a bundled library folder (laid out like Files/). A missing list knows no versions;
// a folder in its place, a file that cannot be opened or one over maxMapVersionsBytes has a problem.
MapVersionsReading readMapVersions(const std::filesystem::path& bundledFiles);
