#include "library/points_file.h"

#include "library/library_paths.h"
#include "platform/file_reading.h"

#include <sstream>

namespace {

std::optional<int> coordinateFromToken(const std::string& token)
{
    std::istringstream stream(token);
    int value = 0;
    if (!(stream >> value))
        return std::nullopt;
    return value;
}

}  // namespace

MapPoints parsePoints(std::istream& in)
{
    MapPoints points;
    std::string tokens[3];
    int filled = 0;
    while (in >> tokens[filled]) {
        if (points.names.size() == maxPointsPerMap) {
            points.overLimit = true;
            return points;
        }
        if (++filled < 3)
            continue;
        filled = 0;
        const std::optional<int> x = coordinateFromToken(tokens[1]);
        const std::optional<int> y = coordinateFromToken(tokens[2]);
        if (!x || !y) {
            ++points.skippedPoints;
            continue;
        }
        points.names.push_back(tokens[0]);
        points.xs.push_back(*x);
        points.ys.push_back(*y);
    }
    points.leftoverTokens = filled;
    return points;
}

std::string describeDroppedPoints(const MapPoints& points, const std::string& fileName)
{
    std::ostringstream out;
    if (points.skippedPoints > 0)
        out << fileName << ": skipped " << points.skippedPoints << " point(s) whose coordinates are not numbers\n";
    if (points.overLimit)
        out << fileName << ": read only the first " << maxPointsPerMap << " points, the rest is ignored\n";
    if (points.leftoverTokens > 0)
        out << fileName << ": ignored an incomplete last point (" << points.leftoverTokens << " token(s))\n";
    return out.str();
}

std::optional<MapPoints> readPointsFile(const DataFolder& data, const std::string& mapName)
{
    std::ifstream file = openForReading(data.path(pointsFilePath(mapName)));
    if (!file.is_open())
        return std::nullopt;
    return parsePoints(file);
}

std::string formatPoints(const MapPoints& points)
{
    std::ostringstream out;
    for (std::size_t k = 0; k < points.names.size(); ++k)
        out << points.names[k] << ' ' << points.xs[k] << ' ' << points.ys[k] << '\n';
    return out.str();
}
