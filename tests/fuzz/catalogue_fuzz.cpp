// The catalogue: every name kept by the map-name check builds a points-file path and an image path that
// stay directly inside Files/Names and Files/Maps, and the kept names survive being written and read again.

#include "fuzz_check.h"
#include "library/catalogue.h"
#include "library/library_paths.h"
#include "library_folders.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (std::cout.rdbuf(nullptr), true);  // keepSafeMapNames reports every name it drops
    (void)quiet;

    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const std::vector<std::string> kept = keepSafeMapNames(parseCatalogue(in));
    for (const std::string& name : kept) {
        require(staysDirectlyIn(pointsFilePath(name), "Files/Names"), "a points file path stays in Files/Names");
        require(staysDirectlyIn(mapImagePath(name), "Files/Maps"), "an image path stays in Files/Maps");
    }

    std::istringstream written(formatCatalogue(kept));
    require(parseCatalogue(written) == kept, "the kept names read back from the written catalogue");
    return 0;
}
