// The library's text files travel between Windows and Linux: whatever line ends a file was written
// with, every reader takes the same values from it.
#include "library/catalogue.h"
#include "library/handoff_file.h"
#include "library/points_file.h"
#include "library/settings.h"
#include "temp_library.h"

#include <functional>

namespace {

// A semicolon after every word makes a stray carriage return or an extra empty word visible:
// Polska and Europa give "Polska;Europa;".
std::string joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += word + ";";
    return text;
}

// Formats the values again, so the text compared has the formatter's own line ends and not those
// of the file. The completeness flag is added because a value lost to a line end might otherwise
// hide behind a default.
std::string readSettingsValues(const DataFolder& data)
{
    const std::optional<Settings> s = readSettingsFile(data);
    if (!s)
        return "unreadable";
    return formatSettings(*s) + (s->complete ? "complete" : "incomplete");
}

std::string readCatalogueNames(const DataFolder& data)
{
    const std::optional<std::vector<std::string>> names = readCatalogueFile(data);
    return names ? joined(*names) : "unreadable";
}

// The skipped count closes the text, so a coordinate refused because of a carriage return shows up
// as a number as well as a missing triplet.
std::string readPolskaPoints(const DataFolder& data)
{
    const std::optional<MapPoints> points = readPointsFile(data, "Polska");
    if (!points)
        return "unreadable";
    std::vector<std::string> triplets;
    for (std::size_t i = 0; i < points->names.size(); ++i)
        triplets.push_back(points->names[i] + " " + std::to_string(points->xs[i]) + " " + std::to_string(points->ys[i]));
    return joined(triplets) + "skipped " + std::to_string(points->skippedPoints);
}

std::string readHandoffPath(const DataFolder& data)
{
    return readHandoffFile(data).value_or("unreadable");
}

struct LineEndCase {
    const char* path;
    const char* content;  // with "\n" line ends
    // Each reader returns a different type, so they are wrapped to give a string and one test body
    // can serve them all.
    std::function<std::string(const DataFolder&)> read;
    const char* expected;
    friend void PrintTo(const LineEndCase& c, std::ostream* os) { *os << c.path; }
};

// Expects plain "\n" line ends: text that already had "\r\n" would come out with two carriage
// returns.
std::string withCrLf(const std::string& text)
{
    std::string converted;
    for (char c : text)
        converted += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return converted;
}

class LineEnds : public TempLibrary, public ::testing::WithParamInterface<LineEndCase> {};

// Both versions are written to the same path in turn and must match the one expected text, which
// is stronger than just comparing them with each other.
TEST_P(LineEnds, CrLfAndLfReadAlike)
{
    const LineEndCase& c = GetParam();
    for (const std::string& content : {std::string(c.content), withCrLf(c.content)}) {
        writeFile(c.path, content);
        EXPECT_EQ(c.read(data), c.expected) << (content == c.content ? "LF" : "CRLF");
    }
}

// The points path must name Polska, because readPolskaPoints asks for that map. The handoff path
// holds a blank and ends its line, so a carriage return kept at the end would spoil it.
INSTANTIATE_TEST_SUITE_P(
    Files, LineEnds,
    ::testing::Values(LineEndCase{settingsFilePath, "2\n640\n480\n1\n1\n0\n400\n1000\n", readSettingsValues,
                                  "2\n640\n480\n1\n1\n0\n400\n1000\ncomplete"},
                      LineEndCase{"Files/mapnames.txt", "Polska\nEuropa\n", readCatalogueNames, "Polska;Europa;"},
                      LineEndCase{"Files/Names/Polska.txt", "Warszawa 667 422\nKrakow 574 743\n", readPolskaPoints,
                                  "Warszawa 667 422;Krakow 574 743;skipped 0"},
                      LineEndCase{"Files/newdir.txt", "C:\\moje mapy\\Europa.png\n", readHandoffPath,
                                  "C:\\moje mapy\\Europa.png"}));

}  // namespace
