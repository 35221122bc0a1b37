#pragma once
// Zooming and panning a map window with the wheel, the right or middle button and the keys that typing a
// name leaves free (Page Up, Page Down, Home, the arrows).

#include "shared/map_view.h"

#include <SFML/Window/Event.hpp>

#include <optional>

struct MapViewControl {
    MapView view;
    std::optional<sf::Vector2i> dragFrom;  // the pointer, in window pixels, while the map is dragged
};

MapViewControl mapViewControl(sf::Vector2i imageSize);

// Applies the event to the view; `scale` is the window's size divided by the image size. True when the
// event was the view's alone: a right or middle press that starts a drag of the zoomed map, which is then
// no click on the map.
bool handleMapViewEvent(MapViewControl& control, sf::Vector2f scale, const sf::Event& event);
