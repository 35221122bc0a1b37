#pragma once
// The settings file Files/Settings.txt: eight numbers that carry the mode, the window sizes, the
// current map and the menu window's visibility and page from one run to the next.

#include "library/library_paths.h"

#include <SFML/System/Vector2.hpp>

#include <istream>
#include <optional>
#include <string>

inline const char* const settingsFilePath = "Files/Settings.txt";

// The menu window lays everything out in this design space and stretches it to its size; a settings file
// that gives the menu window no size opens it at this one.
inline const sf::Vector2i menuDesignSize(400, 1000);

// The menu window's pages by their stored numbers; any other number is kept as it is too.
enum class MenuPage : int { Controls = 0, Chooser = 1 };

struct Settings {
    int mode = 1;  // the quiz mode's number (1: the easy quiz); a number that names no mode is kept as it is
    sf::Vector2i mapWindowSize;  // a side of 0 or less: the map image's own side
    int currentMap = 0;
    bool menuShown = false;
    MenuPage menuPage = MenuPage::Controls;
    sf::Vector2i menuWindowSize = menuDesignSize;
    bool complete = true;  // false when fewer than eight usable numbers were read
};

// Reads whitespace-separated numbers until one cannot be read. Values missing from a short file, and
// values that are not finite or do not fit an int, keep the defaults above (and clear `complete`).
Settings parseSettings(std::istream& in);

// Reads Files/Settings.txt; nullopt when it cannot be opened. Reports an incomplete file on the console.
std::optional<Settings> readSettingsFile(const DataFolder& data);

// The eight settings lines, one number each, in the file's order.
std::string formatSettings(const Settings& settings);

// Writes the settings file; on failure reports it and returns false.
bool writeSettingsFile(const DataFolder& data, const Settings& settings);
