#pragma once
// One event of the menu window: its close button, the design-size shortcut, the hard quiz's answer (which
// takes the keys typed here too while no scale entry has them), then the page: "Powrot" on the
// chooser page; "Przejdz do wyboru mapek", the mode buttons and the scale controls on the controls page.
// None while the file dialog is open.

#include "menu/menu_layout.h"
#include "menu/menu_run.h"
#include "quiz/quiz_state.h"
#include "shared/input_snapshot.h"
#include "shared/program_state.h"
#include "shared/window_requests.h"

#include <SFML/Window/Event.hpp>

// What the menu window's events act on.
struct MenuWindowState {
    QuizProgress& quiz;
    EntryField& entryField;
    FrameFlags& frame;
    MenuRun& menu;
    SavedChoices& choices;  // the mode, the menu window's visibility and its page
};

// `map` gives the map window's and image's sizes for the scale controls; `menuScale` is the menu window's
// size divided by the design size.
WindowRequests handleMenuWindowEvent(const MenuWindowState& state, const MenuLayout& layout,
                                     const MapWindowGeometry& map, sf::Vector2f menuScale, const sf::Event& event,
                                     const InputSnapshot& input);
