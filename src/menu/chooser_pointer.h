#pragma once
// What the chooser page's widgets see of the mouse in one frame. The widgets act on the held left
// button, not on a press, so two guards keep a press from acting where the user did not aim it: the menu
// window must be shown and have the focus (a hidden page must not delete or choose a map), and a run
// must first see the left button up (a press held across a run change must not act a second time).

#include "shared/input_snapshot.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

struct ChooserPointer {
    sf::Vector2f designPoint;   // the cursor in menu design coordinates
    bool leftHeld = false;
    bool widgetsMayAct = false;
};

// Lives for one run: a new run starts with the button not yet seen released, and a dialog open over the
// windows closes the gate again.
struct ChooserGate {
    bool leftReleasedSinceRunStart = false;
};

// The pointer of this frame from the menu window's input (`menuScale`: the window's size divided by the
// design size); notes a released button in the gate first. While the file dialog is open (`dialogOpen`)
// no widget acts and the gate stays closed, so after it the run must see the button up again: the click
// that closed the dialog may still be held over the page.
ChooserPointer chooserPointer(ChooserGate& gate, const InputSnapshot& menuInput, sf::Vector2f menuScale, bool menuShown,
                              bool dialogOpen);

// Whether a chooser widget lying at `bounds` acts this frame: the left button held over it, guards open.
bool pointerHolds(const ChooserPointer& pointer, const sf::FloatRect& bounds);
