#pragma once
// The map catalogue Files/mapnames.txt: map names in order, whitespace-separated.

#include "library/library_paths.h"

#include <istream>
#include <optional>
#include <string>
#include <vector>

std::vector<std::string> parseCatalogue(std::istream& in);

// Reads the catalogue file; nullopt when it cannot be opened.
std::optional<std::vector<std::string>> readCatalogueFile(const DataFolder& data);

// Drops the names that could leave the library folders, reporting each on the console.
std::vector<std::string> keepSafeMapNames(const std::vector<std::string>& names);

// The catalogue file's content: one name per line.
std::string formatCatalogue(const std::vector<std::string>& names);
