#pragma once
// The map chooser page of the menu window: one row per catalogue map (its label, edit icon and bin
// button) and "Dodaj mapke". Its widgets are drawn and tested once per frame while the page is open.

#include "menu/chooser_widgets.h"

#include <SFML/Graphics.hpp>

#include <functional>
#include <optional>
#include <vector>

struct ChooserWidgets {
    std::vector<TXTdoMapek> mapLabels;
    std::vector<KoszeDoMapek> binButtons;
    std::vector<sf::Sprite> editIcons;
    TXTdoMapek addMapLabel;
};

enum class ChooserAction { DeleteMap, AddMap, ChooseMap, EditMap };

struct ChooserHit {
    ChooserAction action;
    int index;  // the catalogue position of the row; the catalogue size for AddMap

    bool operator==(const ChooserHit& other) const { return action == other.action && index == other.index; }
};

// The widgets held this frame, in the order the page acts on them: bin buttons, "Dodaj mapke" (only once
// `chooserCooldown` is 0), map labels, edit icons.
std::vector<ChooserHit> chooserHits(const ChooserWidgets& widgets, int chooserCooldown, const ChooserPointer& pointer);

struct ChooserHandlers {
    std::function<void(int)> deleteMap;
    std::function<void(int)> chooseMap;
    std::function<bool()> addMap;      // true when the editor is to run
    std::function<bool(int)> editMap;  // true when the editor is to run
};

// Acts on the hits in order until one ends the run: a deletion or a choice ends it with result 1, an
// add or edit hand-off that goes ahead with 2137; a hand-off that does not go ahead lets the next hit act.
// Nothing when no hit ended the run.
std::optional<int> actOnChooserHits(const std::vector<ChooserHit>& hits, const ChooserHandlers& handlers);

// The label as drawn: the current map's label faded to a quarter of its opacity.
TXTdoMapek labelAsDrawn(const TXTdoMapek& label, int currentMap);

// Clears the menu window to white (wiping the controls page) and draws the chooser page.
void drawChooserPage(sf::RenderTarget& menu, const ChooserWidgets& widgets, int currentMap);
