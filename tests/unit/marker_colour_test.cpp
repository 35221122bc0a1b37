#include "quiz/marker_colour.h"
#include "quiz/quiz_state.h"
#include "shared/design.h"

#include <gtest/gtest.h>

namespace {

TEST(MarkerColour, FollowsThePointsStatus)
{
    const sf::Color current(1, 2, 3, 4);
    struct Case {
        int status;
        int blink;
        sf::Color colour;
    };
    const Case cases[] = {{pointOpen, 0, sf::Color::Red},      {pointFound, 700, sf::Color::Green},
                          {pointMarked, 0, markedOrange},      {pointMarked, 499, markedOrange},
                          {pointMarked, 500, sf::Color::Green}, {pointMarked, 999, sf::Color::Green},
                          {pointMarked, 1000, markedOrange},   {pointMarked, 1600, sf::Color::Green},
                          {7, 0, current},                     {-1, 800, current}};
    for (const Case& c : cases)
        EXPECT_EQ(markerColour(c.status, c.blink, current), c.colour) << c.status << " at " << c.blink << " ms";
}

}  // namespace
