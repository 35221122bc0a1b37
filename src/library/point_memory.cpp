#include "library/point_memory.h"

#include "library/calendar.h"
#include "library/library_paths.h"
#include "library/tab_separated.h"
#include "platform/atomic_file.h"
#include "platform/file_creation.h"
#include "platform/file_reading.h"
#include "platform/system_path.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string_view>

namespace {

constexpr std::size_t fieldCount = 6;

}  // namespace

bool PointRecord::operator==(const PointRecord& other) const
{
    return asked == other.asked && firstTry == other.firstTry && box == other.box &&
           lastAskedDay == other.lastAskedDay;
}

PointRecord afterAnswer(PointRecord record, bool firstTry, int today)
{
    record.asked += 1;
    if (firstTry) {
        record.firstTry += 1;
        record.box = std::min(record.box + 1, highestBox);
    } else {
        record.box = lowestBox;
    }
    record.lastAskedDay = today;
    return record;
}

namespace {

// Box 1 is due at once; box k >= 2 after 2^(k-2) days.
int daysBeforeDue(const PointRecord& record)
{
    return record.box <= lowestBox ? 0 : 1 << (std::min(record.box, highestBox) - 2);
}

}  // namespace

bool isDue(const PointRecord& record, int today)
{
    if (record.asked == 0)
        return false;
    return record.box <= lowestBox || today - record.lastAskedDay >= daysBeforeDue(record);
}

std::optional<int> firstDueDay(const MapRecords& records)
{
    std::optional<int> first;
    for (const auto& [name, record] : records) {
        if (record.asked == 0)
            continue;
        const int due = record.lastAskedDay + daysBeforeDue(record);
        if (!first || due < *first)
            first = due;
    }
    return first;
}

std::vector<int> reviewOrder(const std::vector<std::string>& pointNames, const MapRecords& records, int today)
{
    std::vector<std::pair<int, int>> dueByBox;  // box, point index
    for (std::size_t point = 0; point < pointNames.size(); ++point) {
        const auto record = records.find(pointNames[point]);
        if (record != records.end() && isDue(record->second, today))
            dueByBox.emplace_back(record->second.box, static_cast<int>(point));
    }
    std::stable_sort(dueByBox.begin(), dueByBox.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> order;
    for (const auto& [box, point] : dueByBox)
        order.push_back(point);
    return order;
}

MapRecords recordsOfPoints(const MapRecords& records, const std::vector<std::string>& pointNames)
{
    MapRecords kept;
    for (const std::string& name : pointNames)
        if (const auto record = records.find(name); record != records.end())
            kept.insert(*record);
    return kept;
}

std::string formatMemory(const LibraryRecords& records)
{
    return memoryHeader + formatMemoryLines(records);
}

std::string formatMemoryLines(const LibraryRecords& records)
{
    std::string text;
    for (const auto& [mapName, points] : records)
        for (const auto& [pointName, record] : points)
            text += mapName + '\t' + pointName + '\t' + std::to_string(record.asked) + '\t' +
                    std::to_string(record.firstTry) + '\t' + std::to_string(record.box) + '\t' +
                    formatDate(record.lastAskedDay) + '\n';
    return text;
}

std::optional<MemoryLine> parseMemoryLine(const std::string& line)
{
    const std::vector<std::string> fields = tabSeparatedFields(line);
    if (fields.size() != fieldCount || !isNameWord(fields[0]) || !isSafeMapName(fields[0]) || !isNameWord(fields[1]))
        return std::nullopt;
    const std::optional<int> asked = smallWholeNumber(fields[2]);
    const std::optional<int> firstTry = smallWholeNumber(fields[3]);
    const std::optional<int> box = smallWholeNumber(fields[4]);
    const std::optional<int> day = parseDate(fields[5]);
    if (!asked || !firstTry || *firstTry > *asked || *asked == 0 || !box || *box < lowestBox || *box > highestBox ||
        !day)
        return std::nullopt;
    return MemoryLine{fields[0], fields[1], {*asked, *firstTry, *box, *day}};
}

LibraryRecords parseMemory(std::istream& in)
{
    LibraryRecords records;
    parseMemoryOver(in, records);
    return records;
}

void parseMemoryOver(std::istream& in, LibraryRecords& records)
{
    std::string line;
    while (std::getline(in, line))
        if (const std::optional<MemoryLine> parsed = parseMemoryLine(line))
            records[parsed->mapName][parsed->pointName] = parsed->record;
}

LibraryRecords readMemoryFile(const DataFolder& data)
{
    LibraryRecords records;
    for (const char* path : {memoryFilePath, memoryJournalPath}) {
        std::ifstream in = openForReading(data.path(path));
        parseMemoryOver(in, records);
    }
    return records;
}

void parseMapRecordsOver(const std::string& text, const std::string& mapName, MapRecords& records)
{
    const std::string lineStart = mapName + '\t';
    for (std::size_t start = text.find(lineStart); start != std::string::npos; start = text.find(lineStart, start + 1)) {
        if (start > 0 && text[start - 1] != '\n')
            continue;
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (const std::optional<MemoryLine> parsed = parseMemoryLine(text.substr(start, end - start)))
            records[parsed->pointName] = parsed->record;
    }
}

MapRecords readMapRecords(const DataFolder& data, const std::string& mapName)
{
    MapRecords records;
    for (const char* path : {memoryFilePath, memoryJournalPath}) {
        std::ifstream in = openForReading(data.path(path));
        std::ostringstream content;
        if (in)
            content << in.rdbuf();
        parseMapRecordsOver(content.str(), mapName, records);
    }
    return records;
}

bool journalRecords(const DataFolder& data, const std::string& mapName, const MapRecords& records)
{
    if (records.empty() || appendLines(data.path(memoryJournalPath), formatMemoryLines({{mapName, records}})))
        return true;
    std::cout << "unable to write Pamiec.txt\n";
    return false;
}

namespace {

// The map and point a line names, its first two fields; none when it has fewer than three.
std::optional<std::pair<std::string_view, std::string_view>> namedPoint(std::string_view line)
{
    const std::size_t mapEnd = line.find('\t');
    if (mapEnd == std::string_view::npos)
        return std::nullopt;
    const std::size_t pointEnd = line.find('\t', mapEnd + 1);
    if (pointEnd == std::string_view::npos)
        return std::nullopt;
    return std::make_pair(line.substr(0, mapEnd), line.substr(mapEnd + 1, pointEnd - mapEnd - 1));
}

// The journal's record of a point; none when it has none. Only the lines of the journal's maps (a few)
// are looked up by point.
const PointRecord* journalRecord(const LibraryRecords& journal, std::string_view mapName, std::string_view pointName)
{
    for (const auto& [name, points] : journal)
        if (name == mapName) {
            const auto point = points.find(std::string(pointName));
            return point == points.end() ? nullptr : &point->second;
        }
    return nullptr;
}

}  // namespace

std::string foldedMemoryText(const std::string& fileText, const std::string& journalText)
{
    std::istringstream journalIn(journalText);
    const LibraryRecords journal = parseMemory(journalIn);
    LibraryRecords pending = journal;  // the journal's records not yet written
    std::string folded = fileText.empty() ? std::string(memoryHeader) : std::string();
    folded.reserve(folded.size() + fileText.size() + journalText.size() + 1);
    for (std::size_t start = 0; start < fileText.size();) {
        const std::size_t end = std::min(fileText.find('\n', start), fileText.size());
        const std::string_view line(fileText.data() + start, end - start);
        start = end + 1;
        const auto named = namedPoint(line);
        const PointRecord* const record = named ? journalRecord(journal, named->first, named->second) : nullptr;
        if (!record) {
            folded.append(line);
            folded += '\n';
            continue;
        }
        const std::string mapName(named->first), pointName(named->second);
        if (pending[mapName].erase(pointName) > 0)  // at the point's first line; a later one goes
            folded += formatMemoryLines({{mapName, {{pointName, *record}}}});
    }
    return folded + formatMemoryLines(pending);
}

bool foldMemoryJournal(const DataFolder& data)
{
    const std::string journal = data.path(memoryJournalPath);
    const std::string file = data.path(memoryFilePath);
    std::error_code error;
    if (!std::filesystem::exists(systemPath(journal), error))
        return !error;
    const bool fileExists = std::filesystem::exists(systemPath(file), error);
    const std::optional<std::string> journalText = readWholeFile(journal);
    const std::optional<std::string> fileText = fileExists ? readWholeFile(file) : std::string();
    // A file or journal that cannot be read is left alone, rather than written over without its records.
    if (error || !journalText || !fileText || !writeFileAtomically(file, foldedMemoryText(*fileText, *journalText)) ||
        !removeFile(journal)) {
        std::cout << "unable to write Pamiec.txt\n";
        return false;
    }
    return true;
}

bool replaceMapRecords(const DataFolder& data, const std::string& mapName, const MapRecords& records)
{
    if (!foldMemoryJournal(data))
        return false;
    LibraryRecords library = readMemoryFile(data);
    const auto old = library.find(mapName);
    if (old == library.end() ? records.empty() : old->second == records)
        return true;
    if (records.empty())
        library.erase(mapName);
    else
        library[mapName] = records;
    if (writeFileAtomically(data.path(memoryFilePath), formatMemory(library)))
        return true;
    std::cout << "unable to write Pamiec.txt\n";
    return false;
}

bool keepRecordsOfPoints(const DataFolder& data, const std::string& mapName, const std::vector<std::string>& pointNames)
{
    return replaceMapRecords(data, mapName, recordsOfPoints(readMemoryFile(data)[mapName], pointNames));
}
