#pragma once
// The texts of the quiz screen that carry numbers or depend on the mode.

#include "quiz/quiz_modes.h"

#include <string>

// A number as an output stream writes it by default: up to six significant digits, no trailing zeros
// (0.5, 0.333333, 83.3333, 100).
std::string formatNumber(double value);

// "Punkty: S/N\nPozostalo: R" with R = N - found.
std::string scoreLine(double score, int pointCount, int foundCount);

// "Brawo! \nTwoj wynik: P%" with P = score / N * 100.
std::string endMessage(double score, int pointCount);

// "Aktualny tryb: " and the mode's name; the easy quiz's for any mode number that names no mode.
std::string modeLabel(Mode mode);

// "Ukryj menu" while the menu window is shown, "Pokaz menu" while it is hidden.
const char* menuToggleLabel(bool menuShown);
