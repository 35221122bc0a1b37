#pragma once
// One event of the map window: the menu toggle, the end of the run (Escape or the close button), the zoom
// and pan, then the current mode's handler; none while the file dialog is open.

#include "quiz/map_layout.h"
#include "quiz/quiz_state.h"
#include "shared/input_snapshot.h"
#include "shared/map_view_control.h"
#include "shared/program_state.h"
#include "shared/window_requests.h"

#include <SFML/Window/Event.hpp>

// What the map window's events act on.
struct MapWindowState {
    QuizProgress& quiz;
    EntryField& entryField;
    FrameFlags& frame;
    SavedChoices& choices;  // the mode, and the menu window's visibility that the toggle changes
    MapViewControl& mapView;
};

// `scale` is the map window's size divided by the image size.
WindowRequests handleMapWindowEvent(const MapWindowState& state, const MapLayout& layout, sf::Vector2f scale,
                                    const sf::Event& event, const InputSnapshot& input);

// The map window's close button, an Escape key press, or Escape held at any map-window event.
bool endsQuizScreen(const sf::Event& event, const InputSnapshot& input);
