#pragma once

#include <SFML/Window/Window.hpp>

#include <string>

// Gives the window the icon in the PNG file at `path`, at the image's own size; a file that cannot be read
// as an image leaves the window without an icon.
void setWindowIcon(sf::Window& window, const std::string& path);
