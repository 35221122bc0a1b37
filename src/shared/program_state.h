#pragma once
// The state that lives for the whole program, from one quiz-screen or editor run to the next. The screen
// loop owns one ProgramState; a function takes the parts it reads or writes by reference.

#include "library/library_paths.h"
#include "library/results_file.h"
#include "library/settings.h"
#include "shared/screen_room.h"

#include <SFML/System/Vector2.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The map window's geometry (the quiz screen's map window, or the editor's window).
struct MapWindowGeometry {
    sf::Vector2i size{1063, 1190};       // the window's client size in pixels
    sf::Vector2f scale{1.f, 1.f};        // window size / image size
    sf::Vector2i clientOrigin;           // the client area's origin on the desktop
    sf::Vector2i imageSize{1063, 1190};  // the map image's size
    // The image the map window size in the settings file was measured on, as far as this process knows:
    // none until it has shown one.
    std::optional<sf::Vector2i> sizeMeasuredOn;
    // The largest client size the screen has room for (windowRoom, shared/screen_room.h), read when a
    // screen opens its window.
    sf::Vector2i room{largestWindowSide, largestWindowSide};
};

// The menu window's geometry; it shows the menu design space stretched to its size.
struct MenuWindowGeometry {
    sf::Vector2i size;
    sf::Vector2f scale;  // window size / design size
};

// The quiz modes (quiz/quiz_modes.h), which the settings file stores by their numbers.
enum class Mode : int;

// The choices the settings file carries to the next run besides the window sizes.
struct SavedChoices {
    Mode mode = Mode{0};
    int currentMap = 0;  // catalogue index
    bool menuShown = false;
    MenuPage menuPage = MenuPage::Controls;
};

// A point the editor works on: where it is in map-image pixels, its name and what the user last did with
// it, which its marker's colour shows. The marker stands where the point was placed, between pixels when
// the window is stretched.
enum class EditorPointStatus {
    Named,    // green: loaded from the library, or a name confirmed
    Editing,  // orange: being named, or just placed
    Nameless, // red: confirmed with an empty name
};

struct EditorPoint {
    sf::Vector2i position;
    sf::Vector2f markerCentre;
    std::string name;
    EditorPointStatus status = EditorPointStatus::Named;
};

struct ProgramState {
    explicit ProgramState(DataFolder folder) : data(std::move(folder)) {}

    DataFolder data;  // where the program's files are read and written
    SavedChoices choices;
    MapWindowGeometry map;
    MenuWindowGeometry menu;
    std::vector<EditorPoint> editorPoints;  // handed from the chooser to the editor
    // The results file's best lines and the results finished since (the chooser's best results, a finished
    // quiz's end note): read at the first quiz-screen run, so that a switch of maps does not read the file
    // again however long it has grown. Only the program adds to the file, and it adds here too.
    std::optional<std::vector<QuizResult>> bestResults;
};

// The eight values of the settings file as the state holds them.
Settings settingsOf(const ProgramState& state);
// What every run takes from the settings file: the mode and the sizes of both windows.
void takeModeAndWindowSizes(const Settings& settings, ProgramState& state);

// Writes the settings file in the state's data folder from the state; on failure reports it and returns false.
bool writeSettingsFile(const ProgramState& state);
