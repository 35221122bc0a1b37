#pragma once
// What the map window would show, reduced to what decides its pixels, so that it is drawn again only when
// this changes (or when it had an event). Built once per logic tick.

#include "quiz/quiz_state.h"
#include "shared/map_view.h"
#include "shared/window_place.h"

#include <string>
#include <vector>

// Everything of the map window below the prompt.
struct MapLayersLook {
    std::string score;
    std::string hint;
    bool menuShown = false;  // the toggle's label
    bool cross = false;
    std::vector<PointStatus> statuses;
    std::vector<bool> asked;  // the points not asked are dimmed
    std::string wrongClickName;
    int wrongClickPoint = noPoint;
    bool markedOrange = false;  // the blink phase, while a point is marked
    MapView view;
    bool smoothMap = false;  // zoomed in and at rest

    bool operator==(const MapLayersLook& other) const;
};

struct MapWindowLook {
    WindowPlace place;
    MapLayersLook layers;
    std::string prompt;
    bool answerCaret = false;

    bool operator==(const MapWindowLook& other) const;
};

// The typed answer's caret: the answer has the field, caret phase, the map window focused, quiz not complete.
bool answerCaretShown(const QuizProgress& quiz, EntryField entryField, int blinkMilliseconds, bool mapWindowFocused);

// `menuShown` is the menu window's visibility, which the map window's toggle names. While the view moves
// (`viewMoving`: it changed since the last tick) the zoomed map is drawn unsmoothed, a software renderer's
// cheapest way, and once it rests it is drawn again smoothed.
MapWindowLook mapWindowLook(const QuizProgress& quiz, EntryField entryField, bool menuShown, int blinkMilliseconds,
                            WindowPlace place, const MapView& view, bool viewMoving = false);
