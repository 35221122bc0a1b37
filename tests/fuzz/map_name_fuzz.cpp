// The map name derived from a chosen image path: it is a plain file name (no folder separators), and when
// the name check accepts it, it builds paths that stay directly inside Files/Names and Files/Maps and
// survives the catalogue as one entry.

#include "editor/map_name.h"
#include "fuzz_check.h"
#include "library/catalogue.h"
#include "library/library_paths.h"
#include "library_folders.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (std::cout.rdbuf(nullptr), true);  // acceptMapName says why it refuses a name
    (void)quiet;

    const std::string path(reinterpret_cast<const char*>(data), size);
    const std::string name = mapNameFromImagePath(path);
    require(name.find_first_of("/\\") == std::string::npos, "the name holds no folder separator");
    require(path.find(name) != std::string::npos, "the name is taken from the path");
    if (!acceptMapName(name))
        return 0;

    require(staysDirectlyIn(pointsFilePath(name), "Files/Names"), "a points file path stays in Files/Names");
    require(staysDirectlyIn(mapImagePath(name), "Files/Maps"), "an image path stays in Files/Maps");
    std::istringstream catalogue(formatCatalogue({name}));
    require(parseCatalogue(catalogue) == std::vector<std::string>{name}, "the name is one catalogue entry");
    return 0;
}
