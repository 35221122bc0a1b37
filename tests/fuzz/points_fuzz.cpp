// The points file: the three lists always agree in size, and the kept points survive being written by
// formatPoints and read again.

#include "fuzz_check.h"
#include "library/points_file.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const MapPoints points = parsePoints(in);
    require(points.xs.size() == points.names.size() && points.ys.size() == points.names.size(),
            "names, xs and ys have the same length");
    require(points.leftoverTokens >= 0 && points.leftoverTokens < 3, "at most two tokens are left over");

    std::istringstream written(formatPoints(points));
    const MapPoints reread = parsePoints(written);
    require(reread.skippedPoints == 0 && reread.leftoverTokens == 0 && !reread.overLimit,
            "the written points read back whole");
    require(reread.names == points.names && reread.xs == points.xs && reread.ys == points.ys,
            "the written points read back with their names and coordinates");
    return 0;
}
