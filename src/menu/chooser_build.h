#pragma once

#include "menu/chooser_page.h"

#include <SFML/Graphics.hpp>

#include <string>
#include <vector>

// The chooser page's widgets for the catalogue `mapNames`: row i, 35 design units below row i - 1, holds
// the map label in `labelColours[i]` with a black outline, the edit icon and the bin button (showing the
// program-wide `texture_kosz`); "Dodaj mapke" stands at the bottom right. `menuHeight` is the height the
// menu window reported when it was created.
// The rows that begin above the bottom of the menu's design space (`designHeight`): the page does not
// scroll, so the rows below can be neither seen nor pressed, and they are neither drawn nor tested.
std::size_t visibleChooserRows(std::size_t rowCount, int designHeight);

ChooserWidgets makeChooserWidgets(const std::vector<std::string>& mapNames, const std::vector<sf::Color>& labelColours,
                                  const sf::Texture& editTexture, float menuHeight);
