/*
 * Checks the colour of a map marker as a function of its status and a blink time in milliseconds,
 * with no quiz or window involved.
 */
#include "quiz/marker_colour.h"
#include "quiz/quiz_state.h"
#include "shared/design.h"

#include <gtest/gtest.h>

namespace {

TEST(MarkerColour, FollowsThePointsStatus)
{
    const sf::Color current(1, 2, 3, 4);
    struct Case {
        PointStatus status;
        int blink;
        sf::Color colour;
    };
    // A marked point blinks with a period of 1000 ms, orange in the first half and green in the
    // second: 1600 is 600 into its period, hence green. Status values outside the enumeration keep
    // the current colour.
    const Case cases[] = {{PointStatus::Open, 0, sf::Color::Red},      {PointStatus::Found, 700, sf::Color::Green},
                          {PointStatus::Marked, 0, markedOrange},      {PointStatus::Marked, 499, markedOrange},
                          {PointStatus::Marked, 500, sf::Color::Green}, {PointStatus::Marked, 999, sf::Color::Green},
                          {PointStatus::Marked, 1000, markedOrange},   {PointStatus::Marked, 1600, sf::Color::Green},
                          {PointStatus{7}, 0, current},         {PointStatus{-1}, 800, current}};
    for (const Case& c : cases)
        EXPECT_EQ(markerColour(c.status, c.blink, current), c.colour) << static_cast<int>(c.status) << " at " << c.blink << " ms";
}

}  // namespace
