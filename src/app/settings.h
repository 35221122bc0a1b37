#pragma once
// The settings file Files/Settings.txt: eight numbers that carry the mode, the window sizes, the
// current map and the menu window's visibility and page from one run to the next.

#include <istream>
#include <optional>
#include <string>

inline const char* const settingsFilePath = "Files/Settings.txt";

struct Settings {
    int tryb = 1;
    int screenX = 0;   // 0 or less: the map image's own width
    int screenY = 0;   // 0 or less: the map image's own height
    int ktoraMapka = 0;
    bool shown = false;
    int trybMenu = 0;
    int screenX1 = 400;
    int screenY1 = 1000;
    bool complete = true;  // false when fewer than eight usable numbers were read
};

// Reads whitespace-separated numbers until one cannot be read. Values missing from a short file, and
// values that are not finite or do not fit an int, keep the defaults above (and clear `complete`).
Settings parseSettings(std::istream& in);

// Reads Files/Settings.txt; nullopt when it cannot be opened. Reports an incomplete file on the console.
std::optional<Settings> readSettingsFile();

// The eight settings lines as `zapisz` writes them, from the program-wide variables.
std::string formatSettings();

// Writes the settings file from the program-wide variables; on failure reports it and returns false.
bool writeSettingsFile();

// Writes the settings file from the program-wide variables.
void zapisz();
