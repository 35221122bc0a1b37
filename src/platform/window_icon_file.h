#pragma once
// Giving a window the icon of a PNG file at the image's own size.

#include <SFML/Window/WindowHandle.hpp>

enum class IconFromFile {
    Set,         // the window has the file's picture as its icon
    Unreadable,  // not a PNG that can be read: the window keeps no icon
    UseToolkit,  // no way of this system's own here, or an interlaced file: decode it and give it to SFML
};

// On X, the file is read a few rows at a time straight into the window's _NET_WM_ICON property, so a large
// icon costs no memory beyond a few rows (SFML would hold the picture three times over while setting it).
IconFromFile setWindowIconFromPng(sf::WindowHandle window, const char* path);
