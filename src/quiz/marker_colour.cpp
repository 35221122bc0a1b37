#include "quiz/marker_colour.h"

#include "quiz/quiz_state.h"

sf::Color markerColour(int status, int blinkMilliseconds, sf::Color current)
{
    switch (status) {
    case pointOpen:
        return sf::Color::Red;
    case pointFound:
        return sf::Color::Green;
    case pointMarked:
        return blinkMilliseconds % 1000 <= 499 ? markedOrange : sf::Color::Green;
    default:
        return current;
    }
}
