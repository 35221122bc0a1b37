#pragma once
// The quiz modes, each described once (the table is in quiz_modes.cpp): its name, how it asks, its handler
// of map-window events, whether it counts a score and what the results file calls it.

#include "quiz/quiz_state.h"
#include "shared/hit_test.h"
#include "shared/input_snapshot.h"

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

#include <optional>
#include <string>
#include <vector>

// The quiz modes by the numbers the settings file stores. A stored number that names no mode is kept as
// it is: then no mode acts on the map window.
enum class Mode : int { EasyQuiz = 1, Learning = 2, HardQuiz = 3, Review = 4 };

struct MapWindowState;

// One map-window event in the mode, on the map as the window shows it.
using ModeEventHandler = void (*)(const MapWindowState& state, const MapOnWindow& map, const sf::Event& event,
                                  const InputSnapshot& input);

struct ModeRules {
    Mode mode;
    const char* label;          // the mode label reads "Aktualny tryb: " and this
    const char* resultName;     // the mode's name in the results file; nullptr: the mode keeps no results
    const char* promptPrefix;   // the prompt before the point asked for; nullptr: the mode asks nothing
    ModeEventHandler handleEvent;
    bool scored;                // the score line counts its answers
    bool asksDuePoints;         // only the points due for review are asked
    void (*prepareTexts)(QuizProgress& quiz);  // what its start does to the texts besides the above; may be null
    void (*showTarget)(QuizProgress& quiz);    // the prompt and marks of the target asked for; may be null
};

// nullptr for a stored number that names no mode.
const ModeRules* modeRules(Mode mode);

// The names of the modes that keep results, as the results file writes them.
std::vector<std::string> resultModeNames();
// nullopt for a mode that keeps no results.
std::optional<std::string> resultModeName(Mode mode);
