/*
 * Leaves the file and the window untouched, so the caller has to decode the image and set the icon
 * through SFML.
 */
#include "platform/window_icon_file.h"

IconFromFile setWindowIconFromPng(sf::WindowHandle, const char*)
{
    return IconFromFile::UseToolkit;
}
