#include "library/map_versions.h"

#include "library/library_paths.h"
#include "platform/file_reading.h"

#include <cctype>
#include <cstdio>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* kindWord(MapFileKind kind)
{
    return kind == MapFileKind::Points ? "points" : "image";
}

bool isFingerprint(const std::string& word)
{
    if (word.size() != 16)
        return false;
    for (const char c : word)
        if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f'))
            return false;
    return true;
}

}  // namespace

std::string fileFingerprint(const std::string& bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

bool MapVersions::shipped(const std::string& map, MapFileKind kind, const std::string& bytes) const
{
    const auto& byMap = kind == MapFileKind::Points ? points : images;
    const auto found = byMap.find(map);
    return found != byMap.end() && found->second.count(fileFingerprint(bytes)) > 0;
}

void MapVersions::add(const std::string& map, MapFileKind kind, const std::string& fingerprint)
{
    (kind == MapFileKind::Points ? points : images)[map].insert(fingerprint);
}

MapVersions parseMapVersions(std::istream& in)
{
    MapVersions versions;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string map, kind, fingerprint, extra;
        if (!(words >> map >> kind >> fingerprint) || (words >> extra) || !isSafeMapName(map) ||
            !isFingerprint(fingerprint))
            continue;
        if (kind == kindWord(MapFileKind::Points))
            versions.add(map, MapFileKind::Points, fingerprint);
        else if (kind == kindWord(MapFileKind::Image))
            versions.add(map, MapFileKind::Image, fingerprint);
    }
    return versions;
}

MapVersionsReading readMapVersions(const fs::path& bundledFiles)
{
    const fs::path path = bundledFiles / fs::path(mapVersionsFilePath).lexically_relative("Files");
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        return {};
    if (error)
        return {{}, error.message()};
    if (!fs::is_regular_file(status))
        return {{}, "it is not a plain file"};
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > maxMapVersionsBytes)
        return {{}, "it is larger than " + std::to_string(maxMapVersionsBytes) + " bytes"};
    std::ifstream file = openForReading(path.u8string());
    if (!file.is_open())
        return {{}, "it cannot be opened"};
    return {parseMapVersions(file), ""};
}
