#include "quiz/marker_colour.h"

#include "quiz/quiz_state.h"
#include "shared/design.h"

bool markedPointOrange(int blinkMilliseconds)
{
    return blinkMilliseconds % blinkPeriodMilliseconds < halfBlinkMilliseconds;
}

sf::Color dimmedMarkerColour(sf::Color colour)
{
    const auto towardWhite = [](sf::Uint8 channel) {
        return static_cast<sf::Uint8>(channel + (255 - channel) * 2 / 3);
    };
    return {towardWhite(colour.r), towardWhite(colour.g), towardWhite(colour.b), colour.a};
}

sf::Color markerColour(PointStatus status, int blinkMilliseconds, sf::Color current)
{
    switch (status) {
    case PointStatus::Open:
        return sf::Color::Red;
    case PointStatus::Found:
        return sf::Color::Green;
    case PointStatus::Marked:
        return markedPointOrange(blinkMilliseconds) ? markedOrange : sf::Color::Green;
    }
    return current;
}
