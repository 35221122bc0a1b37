#include "quiz/marker_colour.h"

#include "quiz/quiz_state.h"

bool markedPointOrange(int blinkMilliseconds)
{
    return blinkMilliseconds % 1000 <= 499;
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
