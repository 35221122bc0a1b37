#pragma once
// The caret of a text being typed: drawn in the second half of each blink second, appended for that one
// draw only.

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>

bool caretPhase(int blinkMilliseconds);

void drawWithCaret(sf::RenderTarget& target, sf::Text& text, bool caret);
