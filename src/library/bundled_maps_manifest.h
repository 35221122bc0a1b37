#pragma once
// The manifest bundled-maps.txt beside a data directory's Files/: the names of the bundled maps this
// directory has already been given, one per line. A map named there is never copied in again, so a
// bundled map the user deleted stays deleted.

#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

inline const char* const bundledMapsManifestName = "bundled-maps.txt";

// Far larger than any real manifest (a name per map). A bigger file is damaged or hostile and is not read.
constexpr std::uintmax_t maxManifestBytes = 1024 * 1024;

struct ManifestNames {
    std::vector<std::string> names;  // every name that can be a map name, in the file's order
    int droppedNames = 0;            // words that cannot be map names ("..", "a/b"), left out
};

// Reads the manifest's words like the catalogue's, keeping those that pass isSafeMapName.
ManifestNames parseManifest(std::istream& in);

enum class ManifestState { Missing, Unreadable, Read };

struct ManifestReading {
    ManifestState state = ManifestState::Missing;
    ManifestNames content;  // filled when state is Read
    std::string problem;    // why it could not be read, when state is Unreadable
};

// Reads DATA/bundled-maps.txt. A folder in its place, a file that cannot be opened or one larger than
// maxManifestBytes is Unreadable; nothing is printed.
ManifestReading readManifest(const std::filesystem::path& dataDir);

// Replaces the manifest with `names`, atomically; false when it could not be written.
bool writeManifest(const std::filesystem::path& dataDir, const std::vector<std::string>& names);
