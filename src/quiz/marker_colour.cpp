#include "quiz/marker_colour.h"

#include "quiz/quiz_state.h"
#include "shared/design.h"

bool markedPointOrange(int blinkMilliseconds)
{
    return blinkMilliseconds % blinkPeriodMilliseconds < halfBlinkMilliseconds;
}

sf::Color markerColour(int status, int blinkMilliseconds, sf::Color current)
{
    switch (status) {
    case pointOpen:
        return sf::Color::Red;
    case pointFound:
        return sf::Color::Green;
    case pointMarked:
        return markedPointOrange(blinkMilliseconds) ? markedOrange : sf::Color::Green;
    default:
        return current;
    }
}
