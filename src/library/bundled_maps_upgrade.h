#pragma once
// Prepares a user's data directory from the bundled library: a copy of the whole bundled Files/ the
// first time, later only the bundled maps this directory has never had, appended to its catalogue.
// The manifest (bundled_maps_manifest.h) says which bundled maps the directory has had; a bundled map
// the user deleted is not brought back and a user's own map of the same name is never touched. A bundled
// map the user has and never edited (every file of it a version once shipped, map_versions.h) is brought
// up to the bundled version, so corrections reach existing libraries; an edited one is left as it is.

#include <filesystem>
#include <string>
#include <vector>

// A data directory made before the manifest existed was given these maps.
inline const std::vector<std::string> mapsBundledBeforeTheManifest = {"Polska", "Europa", "Swiat", "Europa_Srodkowa"};

// Where a first copy is assembled before it is renamed to DATA/Files; a run killed during the copy
// leaves it behind, and the next run starts it afresh.
inline const char* const partialCopyName = "Files.partial";

enum class Preparation {
    Ready,              // DATA/Files holds the library and every new bundled map
    ReadyWithProblems,  // DATA/Files holds a library, but some new bundled maps could not be added now
    NoLibrary,          // DATA/Files holds no library: the program cannot start there
};

// Prepares DATA/Files from BUNDLED_FILES (a library folder laid out like Files/), reporting every
// problem and what was done on the console. Every file is written whole or not at all, and the steps
// run in an order that a run killed at any moment leaves a directory the next run completes:
// the map files first (corrected ones, then new ones), then the catalogue, then the manifest.
Preparation prepareDataDirectory(const std::filesystem::path& bundledFiles, const std::filesystem::path& dataDir);
