// The results file: every line read is written back as one line that reads again to the same result,
// the best result of a map in a mode is one of its results, and the best lines alone give the same best
// results as all the lines.

#include "fuzz_check.h"
#include "library/results_file.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// The modes that keep results, as the quiz names them.
const std::vector<std::string> modeNames{"Quiz latwy", "Quiz trudny"};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    const std::vector<QuizResult> results = parseResults(in, modeNames);
    std::string written;
    for (const QuizResult& result : results) {
        const std::string line = formatResultLine(result);
        require(line.find('\n') == line.size() - 1, "a result is written as one line");
        written += line;
    }
    std::istringstream again(resultsHeader + written);
    const std::vector<QuizResult> reread = parseResults(again, modeNames);
    require(reread.size() == results.size(), "every written line reads back, the header does not");
    for (std::size_t i = 0; i < results.size(); ++i)
        require(formatResultLine(reread[i]) == formatResultLine(results[i]), "a line reads back unchanged");
    for (const QuizResult& result : results) {
        const std::optional<std::string> best = bestPercentage(results, result.mapName, result.mode);
        require(best.has_value(), "a played map has a best result");
    }
    const std::vector<QuizResult> bests = bestResultLines(text, modeNames);
    require(bests.size() <= results.size(), "the best lines are lines of the file");
    for (const QuizResult& result : results)
        require(bestPercentage(bests, result.mapName, result.mode) == bestPercentage(results, result.mapName, result.mode),
                "the best lines give every map's best result in every mode");
    for (const QuizResult& best : bests)
        require(bestPercentage(results, best.mapName, best.mode).has_value(), "a best line is of a played map");
    return 0;
}
