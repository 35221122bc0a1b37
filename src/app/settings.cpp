#include "app/settings.h"

#include "app/globals.h"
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

}  // namespace

Settings parseSettings(std::istream& in)
{
    const std::vector<double> numbers = readNumbers(in);
    Settings settings;
    bool complete = true;
    complete &= takeInt(numbers, 0, settings.tryb);
    complete &= takeInt(numbers, 1, settings.screenX);
    complete &= takeInt(numbers, 2, settings.screenY);
    complete &= takeInt(numbers, 3, settings.ktoraMapka);
    if (numbers.size() > 4)
        settings.shown = numbers[4] == 1.0;
    else
        complete = false;
    complete &= takeInt(numbers, 5, settings.trybMenu);
    complete &= takeInt(numbers, 6, settings.screenX1);
    complete &= takeInt(numbers, 7, settings.screenY1);
    settings.complete = complete && numbers.size() >= settingsValueCount;
    return settings;
}

std::optional<Settings> readSettingsFile()
{
    std::ifstream file = openForReading(settingsFilePath);
    if (!file.is_open())
        return std::nullopt;
    Settings settings = parseSettings(file);
    if (!settings.complete)
        std::cout << "Settings.txt does not hold eight usable numbers, the missing ones take default values\n";
    return settings;
}

std::string formatSettings()
{
    std::ostringstream out;
    out << tryb << '\n'
        << SCREENX << '\n'
        << SCREENY << '\n'
        << ktora_mapka << '\n'
        << shown << '\n'
        << tryb_menu << '\n'
        << SCREENX1 << '\n'
        << SCREENY1 << '\n';
    return out.str();
}

bool writeSettingsFile()
{
    if (writeFileAtomically(settingsFilePath, formatSettings()))
        return true;
    std::cout << "Unable to open Settings.txt\n";
    return false;
}

void zapisz()
{
    writeSettingsFile();
}
