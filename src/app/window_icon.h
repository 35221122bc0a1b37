#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Window/Window.hpp>

#include <string>

// Gives the window the icon image with the image's own size; an image that failed to load (0 x 0)
// leaves the window without an icon.
void setWindowIcon(sf::Window& window, const sf::Image& icon);

// The icon image of `path`, decoded at its first use only: the icons do not change while the program
// runs, and every quiz-screen run and editor run opens windows with them. 0 x 0 when it cannot be loaded.
const sf::Image& windowIcon(const std::string& path);
