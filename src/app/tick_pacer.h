#pragma once
// Keeps the quiz screen's logic at 60 ticks a second whether or not a tick displays a window: sleeps until
// the next tick is due. A tick that overran starts the rhythm afresh rather than hurrying to catch up.

#include <SFML/System/Clock.hpp>
#include <SFML/System/Time.hpp>

class TickPacer {
public:
    static constexpr int ticksPerSecond = 60;

    void waitForNextTick();

private:
    sf::Clock m_clock;
    sf::Time m_nextTick = sf::Time::Zero;
};
