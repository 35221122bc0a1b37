#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Window/Window.hpp>

// Gives the window the icon image with the image's own size; an image that failed to load (0 x 0)
// leaves the window without an icon.
void setWindowIcon(sf::Window& window, const sf::Image& icon);
