#pragma once
// The memory of the points, Files/Pamiec.txt: for every point of every map that has been asked, how
// often it was asked, how often it was found at the first try, its review box (1 to 5) and the day it was
// last asked. Tab-separated under a header line; a line that cannot be read (the header among them) is
// skipped:
//
//   mapa<TAB>punkt<TAB>pytany<TAB>od razu<TAB>pudelko<TAB>ostatnio
//   Polska<TAB>Warszawa<TAB>3<TAB>2<TAB>3<TAB>2026-12-16
//
// An answer's records are not written into the file at once: they are added at the end of the journal
// Files/Pamiec-dziennik.txt, lines like those of the memory file (without the header), and the journal is
// folded into the memory file at the end of a run. Reading takes the file, then the journal over it.
//
// A point found at the first try moves up one box, a miss sends it back to box 1. A point is due for
// review in box 1, or in box k >= 2 once 2^(k-2) days have passed since it was last asked.

#include "library/library_paths.h"

#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

inline const char* const memoryFilePath = "Files/Pamiec.txt";
inline const char* const memoryJournalPath = "Files/Pamiec-dziennik.txt";
inline const char* const memoryHeader = "mapa\tpunkt\tpytany\tod razu\tpudelko\tostatnio\n";

inline constexpr int lowestBox = 1;
inline constexpr int highestBox = 5;

struct PointRecord {
    int asked = 0;
    int firstTry = 0;
    int box = lowestBox;
    int lastAskedDay = 0;  // days since 1970-01-01

    bool operator==(const PointRecord& other) const;
};

// The records of one map by point name.
using MapRecords = std::map<std::string, PointRecord>;
// The records of the library by map name.
using LibraryRecords = std::map<std::string, MapRecords>;

// The point has just been asked and found, at the first try or after misses (or skipped after misses).
PointRecord afterAnswer(PointRecord record, bool firstTry, int today);

bool isDue(const PointRecord& record, int today);

// The first day on which a point that has been asked is due; nullopt when none of `records` has been asked.
std::optional<int> firstDueDay(const MapRecords& records);

// The points to review, by index into `pointNames`: the due ones, lowest box first, ties in the order of
// the points file. Points without a record were never asked and are not due.
std::vector<int> reviewOrder(const std::vector<std::string>& pointNames, const MapRecords& records, int today);

// The records of the points that are still on the map; the others are dropped.
MapRecords recordsOfPoints(const MapRecords& records, const std::vector<std::string>& pointNames);

std::string formatMemory(const LibraryRecords& records);
// The records as lines without the header: the journal's lines.
std::string formatMemoryLines(const LibraryRecords& records);
// One line without its line end (a trailing '\r' is allowed); nullopt unless all six fields are sound.
struct MemoryLine {
    std::string mapName;
    std::string pointName;
    PointRecord record;
};
std::optional<MemoryLine> parseMemoryLine(const std::string& line);
// When a map and point come twice, the later line counts.
LibraryRecords parseMemory(std::istream& in);
// The lines of `in` over `records`: a map and point that come again take the new record.
void parseMemoryOver(std::istream& in, LibraryRecords& records);

// The lines of one map in `text` over `records`, the others not read in full: as `parseMemoryOver` would
// give that map's records.
void parseMapRecordsOver(const std::string& text, const std::string& mapName, MapRecords& records);

// The records of the file and the journal over them; none when both are missing.
LibraryRecords readMemoryFile(const DataFolder& data);
// The records of one map in the file and the journal, reading only the lines of that map in full.
MapRecords readMapRecords(const DataFolder& data, const std::string& mapName);

// Adds the records of some points of a map to the journal; on failure reports it, returns false and
// leaves the journal as it was.
bool journalRecords(const DataFolder& data, const std::string& mapName, const MapRecords& records);

// The memory file's text with the journal's text folded in: a line of the file that names a point of the
// journal takes the journal's record (a later line of that point goes), the journal's other records come
// at the end, and every other line stays as it was. The file is not read in full, so the fold costs
// little more than copying it however many records it holds; it reads as the journal over the file.
std::string foldedMemoryText(const std::string& fileText, const std::string& journalText);

// Folds the journal into the memory file: the file written atomically with the journal's records folded
// in (`foldedMemoryText`), then the journal removed. A crash between the two leaves a journal whose lines
// the file already holds, so reading it again changes nothing. On failure (a file or journal that cannot
// be read among them: it is not written over without its records) reports it and returns false; the
// records read stay the same.
bool foldMemoryJournal(const DataFolder& data);

// Replaces the records of one map (none: the map's records go) and writes the file atomically, the journal
// folded first; on failure reports it, returns false and leaves the old files as they were. Nothing is
// written when nothing changes.
bool replaceMapRecords(const DataFolder& data, const std::string& mapName, const MapRecords& records);

// A map saved anew: the records of the points whose names are still on it stay, the others go.
bool keepRecordsOfPoints(const DataFolder& data, const std::string& mapName, const std::vector<std::string>& pointNames);
