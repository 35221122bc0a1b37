// The bundled-maps manifest: every word is either kept as a map name or counted as dropped; a kept name
// builds a points-file path and an image path that stay directly inside Files/Names and Files/Maps; and
// the kept names survive being written and read again, with nothing dropped the second time. The same text
// read as the list of shipped map versions keeps only safe map names and whole fingerprints.

#include "fuzz_check.h"
#include "library/bundled_maps_manifest.h"
#include "library/catalogue.h"
#include "library/library_paths.h"
#include "library/map_versions.h"
#include "library_folders.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    const ManifestNames manifest = parseManifest(in);
    std::istringstream words(text);
    require(manifest.names.size() + static_cast<std::size_t>(manifest.droppedNames) == parseCatalogue(words).size(),
            "every word is kept or counted as dropped");
    for (const std::string& name : manifest.names) {
        require(staysDirectlyIn(pointsFilePath(name), "Files/Names"), "a points file path stays in Files/Names");
        require(staysDirectlyIn(mapImagePath(name), "Files/Maps"), "an image path stays in Files/Maps");
    }

    std::istringstream written(formatCatalogue(manifest.names));
    const ManifestNames again = parseManifest(written);
    require(again.names == manifest.names && again.droppedNames == 0, "the kept names read back unchanged");

    std::istringstream versionLines(text);
    const MapVersions versions = parseMapVersions(versionLines);
    for (const auto* byMap : {&versions.points, &versions.images})
        for (const auto& [map, fingerprints] : *byMap) {
            require(isSafeMapName(map), "a listed version names a safe map");
            for (const std::string& fingerprint : fingerprints)
                require(fingerprint.size() == 16, "a fingerprint has 16 digits");
        }
    return 0;
}
