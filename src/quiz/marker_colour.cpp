#include "quiz/marker_colour.h"

#include "quiz/quiz_state.h"
#include "shared/design.h"

bool markedPointOrange(int blinkMilliseconds)
{
    return blinkMilliseconds % blinkPeriodMilliseconds < halfBlinkMilliseconds;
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
