#pragma once
// What the menu window would show, reduced to what decides its pixels, so that it is drawn again only
// when this changes (or when it had an event). Built once per logic tick.

#include "quiz/quiz_state.h"
#include "shared/program_state.h"
#include "shared/window_place.h"

#include <cstddef>
#include <string>

struct MenuWindowLook {
    WindowPlace place;
    bool shown = false;  // a window shown again has lost its pixels
    MenuPage page = MenuPage::Controls;
    int currentMap = 0;
    std::string modeTitle;
    sf::Vector2f mapScale;  // the scale labels
    EntryField entryField = EntryField::None;
    std::string typedDigits;
    bool entryCaret = false;
    int chooserFirstRow = 0;
    std::string notice;  // the refusal shown, if any
    std::size_t resultsRecorded = 0;  // the results file's lines known: the chooser's best results

    bool operator==(const MenuWindowLook& other) const;
};

MenuWindowLook menuWindowLook(const SavedChoices& choices, const std::string& modeTitle, sf::Vector2f mapScale,
                              EntryField entryField, const std::string& typedDigits, int blinkMilliseconds,
                              WindowPlace place, int chooserFirstRow);
