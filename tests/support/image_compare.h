#pragma once
// Pixel counts for the display tests that compare two drawings.

#include <SFML/Graphics/Image.hpp>

// The pixels at which two images of the same size differ.
inline int differingPixels(const sf::Image& a, const sf::Image& b)
{
    int differing = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y)
        for (unsigned x = 0; x < a.getSize().x; ++x)
            differing += a.getPixel(x, y) != b.getPixel(x, y);
    return differing;
}

// The pixels not of `colour`.
inline int pixelsOtherThan(const sf::Image& image, sf::Color colour)
{
    int other = 0;
    for (unsigned y = 0; y < image.getSize().y; ++y)
        for (unsigned x = 0; x < image.getSize().x; ++x)
            other += image.getPixel(x, y) != colour;
    return other;
}
