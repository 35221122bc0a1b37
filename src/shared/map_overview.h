#pragma once
// While a map window is zoomed in: the whole map small in a corner, with the part the window shows
// framed, so the user knows where on the map they are.

#include "shared/map_view.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <vector>

// The overview's place in design pixels: its top-right corner at `topRight`, a fifth of the map's size.
sf::FloatRect mapOverviewPlace(const MapView& view, sf::Vector2f topRight);

// Draws nothing at 1x. `marked` are map points shown on the overview in the marked points' orange (the
// point the hard quiz asks for may lie outside the part shown).
void drawMapOverview(sf::RenderTarget& target, const sf::Texture& map, const MapView& view, sf::Vector2f topRight,
                     const std::vector<sf::Vector2i>& marked = {});
