#include "library/settings.h"

#include "platform/atomic_file.h"
#include "platform/file_reading.h"

#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>
#include <vector>

namespace {

constexpr std::size_t settingsValueCount = 8;

std::vector<double> readNumbers(std::istream& in)
{
    std::vector<double> numbers;
    double value = 0;
    while (in >> value)
        numbers.push_back(value);
    return numbers;
}

bool fitsInt(double value)
{
    return std::isfinite(value) && value > static_cast<double>(std::numeric_limits<int>::min()) - 1.0 &&
           value < static_cast<double>(std::numeric_limits<int>::max()) + 1.0;
}

// Applies value `index` of `numbers` to `target`, converted toward zero; keeps the default otherwise.
bool takeInt(const std::vector<double>& numbers, std::size_t index, int& target)
{
    if (index >= numbers.size() || !fitsInt(numbers[index]))
        return false;
    target = static_cast<int>(numbers[index]);
    return true;
}

template <typename Stored>
bool takeStored(const std::vector<double>& numbers, std::size_t index, Stored& target)
{
    int value = static_cast<int>(target);
    const bool taken = takeInt(numbers, index, value);
    target = static_cast<Stored>(value);
    return taken;
}

}  // namespace

Settings parseSettings(std::istream& in)
{
    const std::vector<double> numbers = readNumbers(in);
    Settings settings;
    bool complete = true;
    complete &= takeInt(numbers, 0, settings.mode);
    complete &= takeInt(numbers, 1, settings.mapWindowSize.x);
    complete &= takeInt(numbers, 2, settings.mapWindowSize.y);
    complete &= takeInt(numbers, 3, settings.currentMap);
    if (numbers.size() > 4)
        settings.menuShown = numbers[4] == 1.0;
    else
        complete = false;
    complete &= takeStored(numbers, 5, settings.menuPage);
    complete &= takeInt(numbers, 6, settings.menuWindowSize.x);
    complete &= takeInt(numbers, 7, settings.menuWindowSize.y);
    settings.complete = complete && numbers.size() >= settingsValueCount;
    return settings;
}

std::optional<Settings> readSettingsFile(const DataFolder& data)
{
    std::ifstream file = openForReading(data.path(settingsFilePath));
    if (!file.is_open())
        return std::nullopt;
    Settings settings = parseSettings(file);
    if (!settings.complete)
        std::cout << "Settings.txt does not hold eight usable numbers, the missing ones take default values\n";
    return settings;
}

std::string formatSettings(const Settings& settings)
{
    std::ostringstream out;
    out << settings.mode << '\n'
        << settings.mapWindowSize.x << '\n'
        << settings.mapWindowSize.y << '\n'
        << settings.currentMap << '\n'
        << settings.menuShown << '\n'
        << static_cast<int>(settings.menuPage) << '\n'
        << settings.menuWindowSize.x << '\n'
        << settings.menuWindowSize.y << '\n';
    return out.str();
}

bool writeSettingsFile(const DataFolder& data, const Settings& settings)
{
    if (writeFileAtomically(data.path(settingsFilePath), formatSettings(settings)))
        return true;
    std::cout << "Unable to open Settings.txt\n";
    return false;
}
