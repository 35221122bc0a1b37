#pragma once
// Showing and hiding the menu window: "Pokaz menu" / "Ukryj menu" in the map window and the menu window's
// close button. These change the state; the window layer applies the returned change to the windows.

#include "quiz/map_layout.h"
#include "quiz/quiz_state.h"
#include "shared/window_requests.h"

#include <SFML/System/Vector2.hpp>

MenuWindowChange showMenu(bool& menuShown, FrameFlags& frame);
MenuWindowChange hideMenu(bool& menuShown, FrameFlags& frame);
MenuWindowChange hideMenuOnClose(bool& menuShown, FrameFlags& frame);

// A map-window press at `mapPoint` (map-image pixels) on the menu toggle, once the cool-down is over,
// shows or hides the menu window.
MenuWindowChange pressMenuToggle(bool& menuShown, FrameFlags& frame, int clickCooldown, const MapLayout& layout,
                                 sf::Vector2f mapPoint);
