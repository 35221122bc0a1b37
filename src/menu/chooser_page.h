#pragma once
// The map chooser page of the menu window: the rows in view are drawn and tested once per frame while the
// page is open.

#include "menu/chooser_pointer.h"
#include "menu/chooser_rows.h"
#include "menu/chooser_scroll.h"
#include "shared/screen_result.h"

#include <SFML/Graphics.hpp>

#include <functional>
#include <optional>
#include <vector>

enum class ChooserAction { DeleteMap, AddMap, ChooseMap, EditMap };

struct ChooserHit {
    ChooserAction action;
    int index;  // the catalogue position of the row; the catalogue size for AddMap

    bool operator==(const ChooserHit& other) const { return action == other.action && index == other.index; }
};

// The rows in view where the page shows them, top to bottom: moved up so that the first line in view
// stands in the place of the page's first. Only these are drawn and tested.
std::vector<ChooserRow> chooserRowsShown(const ChooserRows& page, const ChooserScroll& scroll);

// The groups' headings in view, moved up as the rows are.
std::vector<ChooserHeading> chooserHeadingsShown(const ChooserRows& page, const ChooserScroll& scroll);

// A heading as drawn: the group's name, bold and underlined, in a dark blue apart from the maps' colours.
sf::Text chooserHeadingText(const ChooserHeading& heading, const sf::Font& font);

// The widgets held this frame, in the order the page acts on them: bin buttons, "Dodaj mapke" (only once
// `chooserCooldown` is 0), map labels, edit icons; only rows in view.
std::vector<ChooserHit> chooserHits(const ChooserRows& page, const ChooserScroll& scroll, int chooserCooldown,
                                    const ChooserPointer& pointer);

struct ChooserHandlers {
    std::function<void(int)> deleteMap;
    std::function<void(int)> chooseMap;
    std::function<void()> addMap;      // opens the file dialog, whose pick is handed over once it has ended
    std::function<bool(int)> editMap;  // true when the editor is to run
};

// Acts on the hits in order until one ends the run or opens the file dialog: a deletion or a choice ends
// it with Reload, an edit hand-off that goes ahead with Editor; one that does not go ahead lets the next
// hit act, and "Dodaj mapke" opens the dialog and lets none act after it. Nothing when no hit ended the
// run.
std::optional<ScreenResult> actOnChooserHits(const std::vector<ChooserHit>& hits, const ChooserHandlers& handlers);

// The row's label as drawn: the current map's label faded to a quarter of its opacity.
sf::Text chooserLabel(const ChooserRow& row, const sf::Font& font, int currentMap);

// The textures the icons show.
struct ChooserIcons {
    const sf::Texture& bin;
    const sf::Texture& edit;
};

// Clears the menu window to white (wiping the controls page) and draws the chooser page: the rows in view
// and, when not all fit, the scroll bar.
void drawChooserPage(sf::RenderTarget& menu, const ChooserRows& page, const ChooserScroll& scroll,
                     const sf::Font& font, ChooserIcons icons, int currentMap);
