#include "library/results_file.h"

#include "library/library_paths.h"
#include "library/tab_separated.h"
#include "platform/atomic_file.h"
#include "platform/file_reading.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>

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

std::string oldContent(const std::string& path)
{
    std::ifstream in = openForReading(path);
    std::ostringstream content;
    if (in)
        content << in.rdbuf();
    return content.str();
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

bool appendResult(const DataFolder& data, const QuizResult& result)
{
    const std::string path = data.path(resultsFilePath);
    std::string content = oldContent(path);
    if (content.empty())
        content = resultsHeader;
    else if (content.back() != '\n')
        content += '\n';
    content += formatResultLine(result);
    if (writeFileAtomically(path, content))
        return true;
    std::cout << "unable to write Wyniki.txt\n";
    return false;
}

std::optional<std::string> bestPercentage(const std::vector<QuizResult>& results, const std::string& mapName,
                                          const std::string& mode)
{
    std::optional<std::string> best;
    double bestValue = -1;
    for (const QuizResult& result : results) {
        if (result.mapName != mapName || result.mode != mode)
            continue;
        const double value = percentageValue(result.percentage).value_or(-1);
        if (value > bestValue) {
            bestValue = value;
            best = result.percentage;
        }
    }
    return best;
}
