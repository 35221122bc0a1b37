// The settings file: any content parses, and whatever it parses to is written back by formatSettings
// in a form that reads again to the same values.

#include "fuzz_check.h"
#include "library/settings.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>

namespace {

// The eight values in the file's order.
auto values(const Settings& s)
{
    return std::tie(s.mode, s.mapWindowSize, s.currentMap, s.menuShown, s.menuPage, s.menuWindowSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const Settings parsed = parseSettings(in);

    std::istringstream written(formatSettings(parsed));
    const Settings reread = parseSettings(written);
    require(reread.complete, "the written settings hold eight usable numbers");
    require(values(parsed) == values(reread), "the written settings read back to the same values");
    return 0;
}
