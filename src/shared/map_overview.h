#pragma once
// While a map window is zoomed in: the whole map small in a corner, with the part the window shows
// framed, so the user knows where on the map they are.

#include "shared/map_picture.h"
#include "shared/map_view.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <vector>

// The overview's place in design pixels: its top-right corner at `topRight`, a fifth of the map's size.
sf::FloatRect mapOverviewPlace(const MapView& view, sf::Vector2f topRight);

// `image` shrunk to `size` (each side at least 1 and at most the image's), every pixel the mean of the
// image's pixels it covers.
sf::Image shrunkImage(const sf::Image& image, sf::Vector2u size);

// A frame `thickness` wide around `box`, outside it: the pixels of a sf::RectangleShape's outline, without
// its fill, which costs a pass over every pixel of the box even when it is transparent.
void drawBoxOutline(sf::RenderTarget& target, sf::FloatRect box, sf::Color colour, float thickness);

class MapOverview {
public:
    // Draws nothing at 1x. `marked` are map points shown on the overview in the marked points' orange
    // (the point the hard quiz asks for may lie outside the part shown). The small map is made from `map`
    // the first time, so a run that never zooms never pays for it, and every later frame draws a picture
    // of the overview's size instead of sampling the whole map again.
    void draw(sf::RenderTarget& target, const MapPicture& map, const MapView& view, sf::Vector2f topRight,
              const std::vector<sf::Vector2i>& marked = {});

private:
    sf::Texture m_thumbnail;
    bool m_made = false;
};
