// The memory of the points: what is read is written back as lines that read again to the same records,
// every record read keeps its numbers in their ranges, the journal's lines read over the file's give what
// the two as one file give (and so does the journal folded into the file), and one map's lines picked from
// the rest give that map's records. The input is the file, then (after the first NUL, if any) the journal.

#include "fuzz_check.h"
#include "library/point_memory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const std::string file = input.substr(0, split);
    const std::string journal = split < input.size() ? input.substr(split + 1) : std::string();

    std::istringstream in(file);
    const LibraryRecords fileRecords = parseMemory(in);
    for (const auto& [mapName, points] : fileRecords)
        for (const auto& [pointName, record] : points) {
            require(record.box >= lowestBox && record.box <= highestBox, "the box is 1 to 5");
            require(record.firstTry <= record.asked && record.asked > 0, "found at the first try at most as asked");
        }
    std::istringstream written(formatMemory(fileRecords));
    require(parseMemory(written) == fileRecords, "the written records read back unchanged");

    LibraryRecords records = fileRecords;
    std::istringstream journalIn(journal);
    parseMemoryOver(journalIn, records);
    std::istringstream together(file + '\n' + journal);
    require(parseMemory(together) == records, "the journal over the file reads as the two as one file");
    std::istringstream folded(foldedMemoryText(file, journal));
    require(parseMemory(folded) == records, "the journal folded into the file reads as the journal over the file");
    for (const auto& [mapName, points] : records) {
        MapRecords mapRecords;
        parseMapRecordsOver(file, mapName, mapRecords);
        parseMapRecordsOver(journal, mapName, mapRecords);
        require(mapRecords == points, "one map's lines give its records");
    }
    return 0;
}
