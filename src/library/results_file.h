#pragma once
// The results file Files/Wyniki.txt: one line for every finished easy or hard quiz, tab-separated under a
// header line, so that a person can read it and a spreadsheet can import it:
//
//   data<TAB>mapa<TAB>tryb<TAB>wynik (%)<TAB>czas (s)<TAB>punkty
//   2026-12-16 09:15:35<TAB>Polska<TAB>Quiz latwy<TAB>83.3333<TAB>83<TAB>3
//
// The result is written as the end message shows it; the time is whole seconds from the quiz's start to
// its end. A line that cannot be read (the header among them) is skipped.

#include "library/library_paths.h"

#include <istream>
#include <optional>
#include <string>
#include <vector>

inline const char* const resultsFilePath = "Files/Wyniki.txt";
inline const char* const resultsHeader = "data\tmapa\ttryb\twynik (%)\tczas (s)\tpunkty\n";

struct QuizResult {
    std::string dateTime;    // "2026-12-16 09:15:35"
    std::string mapName;
    std::string mode;        // as the quiz names its modes that keep results: "Quiz latwy", "Quiz trudny"
    std::string percentage;  // "83.3333"
    long seconds = 0;
    int pointCount = 0;
};

// One line, with its line end.
std::string formatResultLine(const QuizResult& result);
// One line without its line end (a trailing '\r' is allowed); nullopt unless all six fields are sound and
// the mode is one of `modeNames`, the names of the modes that keep results.
std::optional<QuizResult> parseResultLine(const std::string& line, const std::vector<std::string>& modeNames);
std::vector<QuizResult> parseResults(std::istream& in, const std::vector<std::string>& modeNames);

// The file's lines; none when it is missing.
std::vector<QuizResult> readResultsFile(const DataFolder& data, const std::vector<std::string>& modeNames);

// Of the lines of `text`, the best of every map in every mode (the first of equal ones), in the order the
// maps and modes first come: `bestPercentage` over them answers as over all the lines. Only a line that
// would be the best so far is read in full, so a long file costs little more than its reading.
std::vector<QuizResult> bestResultLines(const std::string& text, const std::vector<std::string>& modeNames);
// The file's best lines; none when it is missing.
std::vector<QuizResult> readBestResults(const DataFolder& data, const std::vector<std::string>& modeNames);

// The line added at the end of the file, flushed to disk (a new or empty file is written whole and
// atomically, with the header first); on failure reports it, returns false and leaves the old file as it
// was. The file is not read or written again whole, however long it has grown.
bool appendResult(const DataFolder& data, const QuizResult& result);

// The highest result of a map in a mode, as it was written; nullopt when the map was never played so.
std::optional<std::string> bestPercentage(const std::vector<QuizResult>& results, const std::string& mapName,
                                          const std::string& mode);
// The same for several maps, one a name, in one pass over the results.
std::vector<std::optional<std::string>> bestPercentages(const std::vector<QuizResult>& results,
                                                        const std::vector<std::string>& mapNames,
                                                        const std::string& mode);
