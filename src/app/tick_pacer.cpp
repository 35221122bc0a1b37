#include "app/tick_pacer.h"

#include <SFML/System/Sleep.hpp>

void TickPacer::waitForNextTick()
{
    m_nextTick += sf::seconds(1.f / ticksPerSecond);
    const sf::Time now = m_clock.getElapsedTime();
    if (now < m_nextTick)
        sf::sleep(m_nextTick - now);
    else
        m_nextTick = now;
}
