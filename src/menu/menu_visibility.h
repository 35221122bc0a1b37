#pragma once
// The menu window's visibility: "Pokaz menu" / "Ukryj menu" in the map window, the menu window's close
// button, the shortcut that restores its design size, and docking it to the map window's right edge.

#include "app/input_snapshot.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_state.h"
#include "quiz/window_requests.h"

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

// The state side of show menu and hide menu (`shown`, menuToggledThisFrame); the window layer applies the
// returned change to the windows.
MenuWindowChange showMenu(QuizRun& run);
MenuWindowChange hideMenu(QuizRun& run);
MenuWindowChange hideMenuOnClose(QuizRun& run);

// A map-window press at `mapPoint` (map-image pixels) on the menu toggle, once the cool-down is over,
// shows or hides the menu window.
MenuWindowChange pressMenuToggle(QuizRun& run, const QuizLayout& layout, sf::Vector2f mapPoint);

// Left Control, left Shift and Return held at a key press in the menu window.
bool isMenuSizeShortcut(const sf::Event& event, const InputSnapshot& input);

// The menu window follows the map window while it is shown and the last controls-page press hit no
// mode, skip or restart button.
bool menuDocks(const QuizRun& run);

// Where the menu window's frame goes so that it stands beside the map window's right edge with its top
// level with the map window's top: measured from the map window's frame position and client-area origin
// on the desktop (the right border is taken as wide as the left one).
sf::Vector2i dockedMenuPosition(sf::Vector2i mapFramePosition, sf::Vector2i mapClientOrigin, int mapClientWidth);
