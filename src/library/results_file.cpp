#include "library/results_file.h"

#include "library/library_paths.h"
#include "library/tab_separated.h"
#include "platform/atomic_file.h"
#include "platform/file_reading.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <unordered_map>

namespace {

constexpr std::size_t fieldCount = 6;

bool printable(const std::string& text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    return !text.empty();
}

std::optional<double> percentageValue(const std::string& text)
{
    if (text.empty() || text.find_first_not_of("0123456789.e+-") != std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value) || value < 0 || value > 100)
        return std::nullopt;
    return value;
}

// The field of `line` after the tab at `tab`, and the position of the tab that ends it (npos: none).
std::string_view fieldAfter(std::string_view line, std::size_t& tab)
{
    const std::size_t start = tab + 1;
    tab = line.find('\t', start);
    return line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
}

}  // namespace

std::string formatResultLine(const QuizResult& result)
{
    return result.dateTime + '\t' + result.mapName + '\t' + result.mode + '\t' +
           result.percentage + '\t' + std::to_string(result.seconds) + '\t' + std::to_string(result.pointCount) +
           '\n';
}

std::optional<QuizResult> parseResultLine(const std::string& line, const std::vector<std::string>& modeNames)
{
    const std::vector<std::string> fields = tabSeparatedFields(line);
    if (fields.size() != fieldCount)
        return std::nullopt;
    const bool knownMode = std::find(modeNames.begin(), modeNames.end(), fields[2]) != modeNames.end();
    const std::optional<int> seconds = smallWholeNumber(fields[4]);
    const std::optional<int> points = smallWholeNumber(fields[5]);
    if (!printable(fields[0]) || !isNameWord(fields[1]) || !isSafeMapName(fields[1]) || !knownMode ||
        !percentageValue(fields[3]) || !seconds || !points || *points == 0)
        return std::nullopt;
    return QuizResult{fields[0], fields[1], fields[2], fields[3], *seconds, *points};
}

std::vector<QuizResult> parseResults(std::istream& in, const std::vector<std::string>& modeNames)
{
    std::vector<QuizResult> results;
    std::string line;
    while (std::getline(in, line))
        if (std::optional<QuizResult> result = parseResultLine(line, modeNames))
            results.push_back(std::move(*result));
    return results;
}

std::vector<QuizResult> readResultsFile(const DataFolder& data, const std::vector<std::string>& modeNames)
{
    std::ifstream in = openForReading(data.path(resultsFilePath));
    return parseResults(in, modeNames);
}

std::vector<QuizResult> bestResultLines(const std::string& text, const std::vector<std::string>& modeNames)
{
    struct Best {
        double value;
        std::size_t index;  // into the lines kept
    };
    struct MapAndModeHash {
        std::size_t operator()(const std::pair<std::string_view, std::string_view>& key) const
        {
            const std::hash<std::string_view> hash;
            return hash(key.first) * 31 + hash(key.second);
        }
    };
    std::unordered_map<std::pair<std::string_view, std::string_view>, Best, MapAndModeHash> bests;  // by map and mode
    std::vector<QuizResult> kept;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            continue;
        const std::string_view mapName = fieldAfter(line, tab);
        const std::string_view mode = tab == std::string_view::npos ? std::string_view() : fieldAfter(line, tab);
        const std::string_view percentage = tab == std::string_view::npos ? std::string_view() : fieldAfter(line, tab);
        const double value = percentageValue(std::string(percentage)).value_or(-1);
        const auto best = bests.find({mapName, mode});
        if (best != bests.end() && value <= best->second.value)
            continue;
        std::optional<QuizResult> result = parseResultLine(std::string(line), modeNames);
        if (!result)
            continue;
        if (best == bests.end()) {
            bests.emplace(std::make_pair(mapName, mode), Best{value, kept.size()});
            kept.push_back(std::move(*result));
        } else {
            best->second.value = value;
            kept[best->second.index] = std::move(*result);
        }
    }
    return kept;
}

std::vector<QuizResult> readBestResults(const DataFolder& data, const std::vector<std::string>& modeNames)
{
    return bestResultLines(readWholeFile(data.path(resultsFilePath)).value_or(std::string()), modeNames);
}

bool appendResult(const DataFolder& data, const QuizResult& result)
{
    const std::string path = data.path(resultsFilePath);
    const std::string line = formatResultLine(result);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > 0 ? appendLines(path, line) : writeFileAtomically(path, resultsHeader + line))
        return true;
    std::cout << "unable to write Wyniki.txt\n";
    return false;
}

std::optional<std::string> bestPercentage(const std::vector<QuizResult>& results, const std::string& mapName,
                                          const std::string& mode)
{
    return bestPercentages(results, {mapName}, mode).front();
}

std::vector<std::optional<std::string>> bestPercentages(const std::vector<QuizResult>& results,
                                                        const std::vector<std::string>& mapNames,
                                                        const std::string& mode)
{
    struct Best {
        double value = -1;
        const std::string* percentage = nullptr;
    };
    std::unordered_map<std::string, Best> bests;
    for (const std::string& name : mapNames)
        bests.emplace(name, Best{});
    for (const QuizResult& result : results) {
        if (result.mode != mode)
            continue;
        const auto best = bests.find(result.mapName);
        if (best == bests.end())
            continue;
        const double value = percentageValue(result.percentage).value_or(-1);
        if (value > best->second.value)
            best->second = {value, &result.percentage};
    }
    std::vector<std::optional<std::string>> found;
    for (const std::string& name : mapNames) {
        const Best& best = bests.at(name);
        found.push_back(best.percentage ? std::optional<std::string>(*best.percentage) : std::nullopt);
    }
    return found;
}
