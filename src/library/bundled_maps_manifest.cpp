#include "library/bundled_maps_manifest.h"

#include "library/catalogue.h"
#include "library/library_paths.h"
#include "platform/atomic_file.h"
#include "platform/file_reading.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path manifestPath(const fs::path& dataDir)
{
    return dataDir / bundledMapsManifestName;
}

ManifestReading unreadable(const std::string& problem)
{
    return {ManifestState::Unreadable, {}, problem};
}

}  // namespace

ManifestNames parseManifest(std::istream& in)
{
    ManifestNames manifest;
    for (std::string& name : parseCatalogue(in)) {
        if (isSafeMapName(name))
            manifest.names.push_back(std::move(name));
        else
            ++manifest.droppedNames;
    }
    return manifest;
}

ManifestReading readManifest(const fs::path& dataDir)
{
    const fs::path path = manifestPath(dataDir);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        return {};
    if (error)
        return unreadable(error.message());
    if (fs::is_directory(status))
        return unreadable("a folder is in its place");
    // Opening a pipe or a device could wait for ever.
    if (!fs::is_regular_file(status))
        return unreadable("it is not a plain file");
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > maxManifestBytes)
        return unreadable("it is larger than " + std::to_string(maxManifestBytes) + " bytes");
    std::ifstream file = openForReading(path.u8string());
    if (!file.is_open())
        return unreadable("it cannot be opened");
    return {ManifestState::Read, parseManifest(file), ""};
}

bool writeManifest(const fs::path& dataDir, const std::vector<std::string>& names)
{
    return writeFileAtomically(manifestPath(dataDir).u8string(), formatCatalogue(names));
}
