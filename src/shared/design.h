#pragma once
// Sizes, periods and colours that several screens share.

#include "library/settings.h"

#include <SFML/Graphics/Color.hpp>

// The blink clock restarts every second; markers blink and carets show in halves of it.
inline constexpr int blinkPeriodMilliseconds = 1000;
inline constexpr int halfBlinkMilliseconds = 500;

// Ticks during which presses that start or restart a mode, or toggle the menu, do nothing more.
inline constexpr int cooldownAfterMenuStart = 10;
// Ticks after the chooser page opens before "Dodaj mapke" takes a press.
inline constexpr int chooserCooldownAfterOpening = 20;

// A point's marker: a square with a translucent blue outline.
inline constexpr float markerSide = 7.f;
inline constexpr float markerOutlineThickness = 2.f;
inline const sf::Color markerOutlineColour(0, 0, 119, 155);
inline const sf::Color markedOrange(255, 153, 51, 255);  // a marked quiz point, an edited editor point
