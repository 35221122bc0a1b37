// The memory of the points: what is read is written back as lines that read again to the same records,
// and every record read keeps its numbers in their ranges.

#include "fuzz_check.h"
#include "library/point_memory.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const LibraryRecords records = parseMemory(in);
    for (const auto& [mapName, points] : records)
        for (const auto& [pointName, record] : points) {
            require(record.box >= lowestBox && record.box <= highestBox, "the box is 1 to 5");
            require(record.firstTry <= record.asked && record.asked > 0, "found at the first try at most as asked");
        }
    std::istringstream written(formatMemory(records));
    require(parseMemory(written) == records, "the written records read back unchanged");
    return 0;
}
