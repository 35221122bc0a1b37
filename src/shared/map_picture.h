#pragma once
// The map image on its texture, and drawing it through a view over the whole design space.

#include "shared/lazy_shader.h"
#include "shared/map_view.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

struct MapPicture {
    sf::Texture texture;
    bool opaque = false;  // no pixel of the image lets the background through
    // The zoomed map's fragment shader, which takes the texture's colours as they are (below); made at the
    // first zoomed drawing.
    LazyShader zoomedShader;
};

// False when the texture could not be made.
bool loadMapPicture(const sf::Image& image, MapPicture& picture);

// The part of the map `view` shows, stretched over the design space, smoothed when `smooth` and zoomed in
// (at 1x the map's own pixels). The map covers every pixel of the design space, so an opaque map is drawn over
// what was there without blending and needs no clearing: under a software renderer every pass over the
// window's pixels costs about as much as the map itself. A map with translucent pixels is drawn over white.
// Zoomed in, the map is drawn through a shader that only samples the texture: the fixed pipeline multiplies
// every texel by the vertices' white, the same colours at a sixth more of a software renderer's time a
// frame. At 1x the fixed pipeline draws it as it always has.
void drawMapPicture(sf::RenderTarget& target, MapPicture& map, const MapView& view, bool smooth);
