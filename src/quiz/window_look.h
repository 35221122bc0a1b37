#pragma once
// What each quiz-screen window would show, reduced to what decides its pixels, so that a window is drawn
// again only when this changes (or when it had an event, or after a while). Built once per logic tick.

#include "quiz/quiz_state.h"

#include <SFML/System/Vector2.hpp>

#include <string>
#include <vector>

struct WindowPlace {
    sf::Vector2u size;
    sf::Vector2i position;
    bool focus = false;

    bool operator==(const WindowPlace& other) const
    {
        return size == other.size && position == other.position && focus == other.focus;
    }
};

// Everything of the map window below the prompt.
struct MapLayersLook {
    std::string score;
    std::string hint;
    bool menuShown = false;  // the toggle's label
    bool cross = false;
    std::vector<int> statuses;
    bool markedOrange = false;  // the blink phase, while a point is marked

    bool operator==(const MapLayersLook& other) const;
};

struct MapWindowLook {
    WindowPlace place;
    MapLayersLook layers;
    std::string prompt;
    bool answerCaret = false;

    bool operator==(const MapWindowLook& other) const;
};

struct MenuWindowLook {
    WindowPlace place;
    bool shown = false;  // a window shown again has lost its pixels
    int page = 0;
    int currentMap = 0;
    std::string modeTitle;
    sf::Vector2f mapScale;  // the scale labels
    int entryField = noEntryField;
    std::string typedDigits;
    bool entryCaret = false;

    bool operator==(const MenuWindowLook& other) const;
};

// The caret shows in the second half of each blink second.
bool caretPhase(int blinkMilliseconds);
// The typed answer's caret: the answer has the field, caret phase, the map window focused, quiz not complete.
bool answerCaretShown(const QuizRun& run, int blinkMilliseconds, bool mapWindowFocused);

// `shown` is the menu window's visibility, which the map window's toggle names.
MapWindowLook mapWindowLook(const QuizRun& run, bool shown, int blinkMilliseconds, WindowPlace place);
// Reads the menu window's visibility, its page, the current map and the map window's scales from the
// program-wide variables.
MenuWindowLook menuWindowLook(const QuizRun& run, int blinkMilliseconds, WindowPlace place);
