/*
 * Asks Windows for the work area and falls back to the whole desktop, placed at 0, 0, when the
 * call fails or the rectangle is empty.
 */
#include "platform/screen_area.h"

#include <SFML/Window/VideoMode.hpp>

#include <windows.h>

sf::IntRect usableScreenArea()
{
    RECT area{};
    // RECT holds edges and sf::IntRect a size: left 60 and right 1920 give a width of 1860.
    if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0) && area.right > area.left && area.bottom > area.top)
        return {static_cast<int>(area.left), static_cast<int>(area.top), static_cast<int>(area.right - area.left),
                static_cast<int>(area.bottom - area.top)};
    const sf::VideoMode screen = sf::VideoMode::getDesktopMode();
    return {0, 0, static_cast<int>(screen.width), static_cast<int>(screen.height)};
}
