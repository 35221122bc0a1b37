#pragma once
// Reads the mouse and keyboard for the decisions, which take them as an InputSnapshot.

#include "shared/input_snapshot.h"

#include <SFML/Window/Window.hpp>

InputSnapshot snapshot(const sf::Window& window);

// Only the cursor, the left button and the focus: three round trips to the X server instead of eight.
InputSnapshot pointerSnapshot(const sf::Window& window);
