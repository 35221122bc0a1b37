#include "library/bundled_maps_upgrade.h"

#include "library/bundled_maps_manifest.h"
#include "library/catalogue.h"
#include "library/library_paths.h"
#include "library/map_groups.h"
#include "library/map_versions.h"
#include "platform/atomic_file.h"
#include "platform/file_reading.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

bool contains(const Names& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A library path such as "Files/Names/Polska.txt" inside a library folder of any name.
fs::path inLibrary(const fs::path& filesDir, const std::string& libraryPath)
{
    return filesDir / fs::path(libraryPath).lexically_relative("Files");
}

fs::path dataFiles(const fs::path& dataDir)
{
    return dataDir / "Files";
}

std::optional<Names> readCatalogueIn(const fs::path& filesDir)
{
    std::ifstream file = openForReading(inLibrary(filesDir, catalogueFilePath).u8string());
    if (!file.is_open())
        return std::nullopt;
    return parseCatalogue(file);
}

// A plain file's bytes; nothing for anything else, since opening a pipe or a device could wait for ever.
std::optional<std::string> readPlainFile(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    return readWholeFile(path.u8string());
}

bool anythingAt(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

std::string joined(const Names& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// ---------------------------------------------------------------- the first copy

bool copyFileAtomically(const fs::path& from, const fs::path& to)
{
    const std::optional<std::string> content = readPlainFile(from);
    return content && writeFileAtomically(to.u8string(), *content);
}

// Copies every folder and file under `from` into `to`, each file flushed to disk.
bool copyFolder(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::create_directory(to, error);
    if (error)
        return false;
    fs::recursive_directory_iterator entry(from, fs::directory_options::follow_directory_symlink, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        const fs::path target = to / entry->path().lexically_relative(from);
        if (entry->is_directory(error))
            fs::create_directory(target, error);
        else if (entry->is_regular_file(error) && !copyFileAtomically(entry->path(), target))
            return false;
    }
    return !error;
}

Preparation failFirstCopy(const fs::path& partial, const std::string& problem)
{
    std::error_code ignored;
    fs::remove_all(partial, ignored);
    std::cout << problem << "\n";
    return Preparation::NoLibrary;
}

// The whole bundled library, assembled beside DATA/Files and renamed into place, so DATA/Files is
// either missing or whole.
Preparation copyBundledLibrary(const fs::path& bundledFiles, const fs::path& dataDir)
{
    const std::optional<Names> bundled = readCatalogueIn(bundledFiles);
    if (!bundled) {
        std::cout << "Cannot read the bundled catalogue " << inLibrary(bundledFiles, catalogueFilePath).u8string()
                  << "; the library was not copied to " << dataFiles(dataDir).u8string() << "\n";
        return Preparation::NoLibrary;
    }
    const fs::path partial = dataDir / partialCopyName;
    std::error_code error;
    fs::create_directories(dataDir, error);
    if (error) {
        std::cout << "Cannot make the folder " << dataDir.u8string() << ": " << error.message() << "\n";
        return Preparation::NoLibrary;
    }
    fs::remove_all(partial, error);
    if (error || !copyFolder(bundledFiles, partial))
        return failFirstCopy(partial, "Cannot copy the bundled library " + bundledFiles.u8string() + " to " +
                                          partial.u8string() + " (is the disk full?)");
    if (!writeManifest(dataDir, keepSafeMapNames(*bundled)))
        return failFirstCopy(partial, "Cannot write " + (dataDir / bundledMapsManifestName).u8string());
    fs::rename(partial, dataFiles(dataDir), error);
    if (error)
        return failFirstCopy(partial, "Cannot rename " + partial.u8string() + " to " + dataFiles(dataDir).u8string() +
                                          ": " + error.message());
    std::cout << "Your maps and settings live in " << dataFiles(dataDir).u8string() << "\n";
    return Preparation::Ready;
}

// ---------------------------------------------------------------- new bundled maps

enum class Gift { Copied, LeftAlone, Failed };

// One file of a bundled map: where it lies in the bundled library and where it goes in the data directory.
struct MapFile {
    fs::path bundled;
    fs::path given;
};

std::array<MapFile, 2> filesOf(const std::string& name, const fs::path& bundledFiles, const fs::path& dataDir)
{
    return {MapFile{inLibrary(bundledFiles, mapImagePath(name)), dataDir / mapImagePath(name)},
            MapFile{inLibrary(bundledFiles, pointsFilePath(name)), dataDir / pointsFilePath(name)}};
}

// What each of filesOf's files is, in the same order.
constexpr std::array<MapFileKind, 2> fileKinds = {MapFileKind::Image, MapFileKind::Points};

// Copies a bundled map's image and points file into the data directory. A file already there that
// equals the bundled one was copied by a run killed before it could list the map; any other file there
// belongs to the user's own map of that name, which is left as it is.
Gift giveMapFiles(const std::string& name, const fs::path& bundledFiles, const fs::path& dataDir)
{
    const std::array<MapFile, 2> files = filesOf(name, bundledFiles, dataDir);
    std::array<std::optional<std::string>, 2> contents;
    for (std::size_t i = 0; i < files.size(); ++i) {
        contents[i] = readPlainFile(files[i].bundled);
        if (anythingAt(files[i].given) && (!contents[i] || readPlainFile(files[i].given) != contents[i]))
            return Gift::LeftAlone;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!contents[i]) {
            std::cout << "The bundled map " << name << " lacks " << files[i].bundled.u8string() << "; it is not added\n";
            return Gift::Failed;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!anythingAt(files[i].given) && !writeFileAtomically(files[i].given.u8string(), *contents[i])) {
            std::cout << "Cannot write " << files[i].given.u8string() << "; the bundled map " << name
                      << " is not added (is the disk full?)\n";
            return Gift::Failed;
        }
    }
    return Gift::Copied;
}

// The maps the data directory counts as given, from its manifest; nullopt when the manifest exists but
// cannot be read, so nothing may be added: which bundled maps the user deleted is not known.
std::optional<Names> mapsAlreadyGiven(const fs::path& dataDir, const ManifestReading& manifest)
{
    const fs::path path = dataDir / bundledMapsManifestName;
    switch (manifest.state) {
    case ManifestState::Missing:
        std::cout << path.u8string() << " does not exist yet: the maps bundled before it ("
                  << joined(mapsBundledBeforeTheManifest) << ") count as given\n";
        return mapsBundledBeforeTheManifest;
    case ManifestState::Unreadable:
        std::cout << "Cannot read " << path.u8string() << " (" << manifest.problem
                  << "); no bundled maps are added and it is left as it is. Remove it to have the new bundled maps "
                     "added (the ones you deleted will come back).\n";
        return std::nullopt;
    case ManifestState::Read:
        if (manifest.content.droppedNames > 0)
            std::cout << path.u8string() << ": ignoring " << manifest.content.droppedNames
                      << " words that cannot be map names\n";
        return manifest.content.names;
    }
    return std::nullopt;
}

// What deciding on the new bundled maps needs to know.
struct UpgradeStart {
    Names given;      // the bundled maps the data directory has had
    bool manifestRead;  // false: there is none yet, so it is written even when no map is new
    Names bundled;    // the bundled catalogue
    Names catalogue;  // the data directory's catalogue
    MapVersions shipped;  // every version of the bundled maps' files ever shipped
    bool shippedRead;     // false: the list is there but could not be read
};

struct Additions {
    Names copied;    // maps copied in, to be appended to the catalogue
    Names recorded;  // every map to be added to the manifest: the copied ones and those left alone
    bool problems = false;
};

Additions giveNewBundledMaps(const UpgradeStart& start, const fs::path& bundledFiles, const fs::path& dataDir)
{
    Additions additions;
    for (const std::string& name : start.bundled) {
        if (!isSafeMapName(name) || contains(start.given, name) || contains(additions.recorded, name))
            continue;
        // A listed map is the user's own, or was copied by a run killed before it wrote the manifest.
        const Gift gift =
            contains(start.catalogue, name) ? Gift::LeftAlone : giveMapFiles(name, bundledFiles, dataDir);
        if (gift == Gift::Failed) {
            additions.problems = true;
            continue;
        }
        additions.recorded.push_back(name);
        if (gift == Gift::Copied)
            additions.copied.push_back(name);
    }
    return additions;
}

// ---------------------------------------------------------------- corrected bundled maps

enum class Refresh { Unchanged, Replaced, Failed };

// Replaces the user's copy of a bundled map by the bundled one when every file of the copy is a version
// once shipped: the user never edited it. A copy with any other file is the user's work and stays. Each
// file is replaced whole, so a run killed between the two leaves files that are all shipped versions
// still, and the next run completes the copy.
Refresh refreshUneditedMap(const std::string& name, const MapVersions& shipped, const fs::path& bundledFiles,
                           const fs::path& dataDir)
{
    const std::array<MapFile, 2> files = filesOf(name, bundledFiles, dataDir);
    std::array<std::optional<std::string>, 2> bundled, given;
    for (std::size_t i = 0; i < files.size(); ++i) {
        bundled[i] = readPlainFile(files[i].bundled);
        given[i] = readPlainFile(files[i].given);
        if (!bundled[i] || !given[i])
            return Refresh::Unchanged;
    }
    if (bundled == given)
        return Refresh::Unchanged;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (given[i] != bundled[i] && !shipped.shipped(name, fileKinds[i], *given[i]))
            return Refresh::Unchanged;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (given[i] != bundled[i] && !writeFileAtomically(files[i].given.u8string(), *bundled[i])) {
            std::cout << "Cannot write " << files[i].given.u8string() << "; the map " << name
                      << " is brought up to date next time (is the disk full?)\n";
            return Refresh::Failed;
        }
    }
    return Refresh::Replaced;
}

// The bundled maps the user has, never edited, brought up to their bundled version; false on a problem.
bool refreshUneditedMaps(const UpgradeStart& start, const fs::path& bundledFiles, const fs::path& dataDir)
{
    Names replaced;
    bool problems = !start.shippedRead;
    for (const std::string& name : start.bundled) {
        if (!isSafeMapName(name) || !contains(start.given, name) || !contains(start.catalogue, name) ||
            contains(replaced, name))
            continue;
        switch (refreshUneditedMap(name, start.shipped, bundledFiles, dataDir)) {
        case Refresh::Replaced: replaced.push_back(name); break;
        case Refresh::Failed: problems = true; break;
        case Refresh::Unchanged: break;
        }
    }
    if (!replaced.empty())
        std::cout << "Bundled maps brought up to their corrected version: " << joined(replaced) << "\n";
    return !problems;
}

bool appendToCatalogue(Names catalogue, const Names& names, const fs::path& dataDir)
{
    catalogue.insert(catalogue.end(), names.begin(), names.end());
    return writeFileAtomically((dataDir / catalogueFilePath).u8string(), formatCatalogue(catalogue));
}

// Reads the manifest and both catalogues; nullopt, after saying why, when one cannot be read.
std::optional<UpgradeStart> readUpgradeStart(const fs::path& bundledFiles, const fs::path& dataDir)
{
    const ManifestReading manifest = readManifest(dataDir);
    std::optional<Names> given = mapsAlreadyGiven(dataDir, manifest);
    if (!given)
        return std::nullopt;
    std::optional<Names> bundled = readCatalogueIn(bundledFiles);
    if (!bundled) {
        std::cout << "Cannot read the bundled catalogue " << inLibrary(bundledFiles, catalogueFilePath).u8string()
                  << "; no bundled maps are added\n";
        return std::nullopt;
    }
    std::optional<Names> catalogue = readCatalogueIn(dataFiles(dataDir));
    if (!catalogue) {
        std::cout << "Cannot read " << (dataDir / catalogueFilePath).u8string() << "; no bundled maps are added\n";
        return std::nullopt;
    }
    MapVersionsReading shipped = readMapVersions(bundledFiles);
    if (!shipped.problem.empty())
        std::cout << "Cannot read " << inLibrary(bundledFiles, mapVersionsFilePath).u8string() << " ("
                  << shipped.problem << "); no map of yours is brought up to date\n";
    return UpgradeStart{std::move(*given),      manifest.state == ManifestState::Read,
                        std::move(*bundled),    std::move(*catalogue),
                        std::move(shipped.versions), shipped.problem.empty()};
}

// The map files are in place; the catalogue lists the copied maps, then the manifest records them.
bool listAndRecord(const UpgradeStart& start, const Additions& additions, const fs::path& dataDir)
{
    if (!additions.copied.empty()) {
        if (!appendToCatalogue(start.catalogue, additions.copied, dataDir)) {
            std::cout << "Cannot write " << (dataDir / catalogueFilePath).u8string()
                      << "; the new bundled maps are added next time (is the disk full?)\n";
            return false;
        }
        std::cout << "New bundled maps added at the end of the list: " << joined(additions.copied) << "\n";
    }
    if (additions.recorded.empty() && start.manifestRead)
        return true;
    Names manifestNames = start.given;
    manifestNames.insert(manifestNames.end(), additions.recorded.begin(), additions.recorded.end());
    if (!writeManifest(dataDir, manifestNames)) {
        std::cout << "Cannot write " << (dataDir / bundledMapsManifestName).u8string() << "\n";
        return false;
    }
    return true;
}

// The chooser's groups are the bundled library's: its file replaces the directory's whenever they differ,
// so the groups of maps added now come with them. Without a bundled file the directory's is left alone.
bool copyMapGroups(const fs::path& bundledFiles, const fs::path& dataDir)
{
    const std::optional<std::string> bundled = readPlainFile(inLibrary(bundledFiles, mapGroupsFilePath));
    const fs::path given = dataDir / mapGroupsFilePath;
    if (!bundled || readPlainFile(given) == bundled)
        return true;
    if (writeFileAtomically(given.u8string(), *bundled))
        return true;
    std::cout << "Cannot write " << given.u8string() << "; the chooser keeps its old groups\n";
    return false;
}

Preparation addNewBundledMaps(const fs::path& bundledFiles, const fs::path& dataDir)
{
    const std::optional<UpgradeStart> start = readUpgradeStart(bundledFiles, dataDir);
    if (!start)
        return Preparation::ReadyWithProblems;
    const bool refreshed = refreshUneditedMaps(*start, bundledFiles, dataDir);
    const Additions additions = giveNewBundledMaps(*start, bundledFiles, dataDir);
    const bool written = listAndRecord(*start, additions, dataDir);
    const bool grouped = copyMapGroups(bundledFiles, dataDir);
    return refreshed && written && grouped && !additions.problems ? Preparation::Ready : Preparation::ReadyWithProblems;
}

}  // namespace

Preparation prepareDataDirectory(const fs::path& bundledFiles, const fs::path& dataDir)
{
    std::error_code error;
    const fs::file_status files = fs::status(dataFiles(dataDir), error);
    if (files.type() == fs::file_type::not_found)
        return copyBundledLibrary(bundledFiles, dataDir);
    if (!fs::is_directory(files)) {
        std::cout << dataFiles(dataDir).u8string() << " is not a folder; the program cannot keep its library there\n";
        return Preparation::NoLibrary;
    }
    return addNewBundledMaps(bundledFiles, dataDir);
}
