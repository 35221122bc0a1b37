// The points file: the three lists always agree in size, and every kept point survives being written in
// the file's own format and read again.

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

    for (std::size_t i = 0; i < points.names.size(); ++i) {
        std::istringstream line(points.names[i] + " " + std::to_string(points.xs[i]) + " " +
                                std::to_string(points.ys[i]) + "\n");
        const MapPoints reread = parsePoints(line);
        require(reread.names.size() == 1 && reread.skippedPoints == 0 && reread.leftoverTokens == 0,
                "a written point reads back as one whole point");
        require(reread.names[0] == points.names[i] && reread.xs[0] == points.xs[i] && reread.ys[0] == points.ys[i],
                "a written point reads back with its name and coordinates");
    }
    return 0;
}
