#pragma once
// When a window is drawn again: the quiz screen's logic ticks 60 times a second, but a window is cleared,
// drawn and displayed only when what it would show has changed, when it had an event (which may have
// uncovered or resized it), and in any case after `longestRedrawGap`, so that a window uncovered
// without an event never stays stale for long.

#include <SFML/System/Clock.hpp>
#include <SFML/System/Time.hpp>

#include <optional>

inline const sf::Time longestRedrawGap = sf::milliseconds(250);

// `drawn`: what the window showed when it was last drawn (nothing before its first drawing).
template <typename Look>
bool redrawDue(const std::optional<Look>& drawn, const Look& now, bool hadEvents, sf::Time sinceDrawn)
{
    return !drawn || hadEvents || !(*drawn == now) || sinceDrawn >= longestRedrawGap;
}

// One window's memory of its last drawing and of the events since.
template <typename Look>
class RedrawTracker {
public:
    void noteEvent() { m_hadEvents = true; }

    // Whether the window is to be drawn this tick; when it is, `now` counts as drawn.
    bool takeRedraw(Look now)
    {
        if (!redrawDue(m_drawn, now, m_hadEvents, m_sinceDrawn.getElapsedTime()))
            return false;
        m_drawn = std::move(now);
        m_hadEvents = false;
        m_sinceDrawn.restart();
        return true;
    }

private:
    std::optional<Look> m_drawn;
    bool m_hadEvents = false;
    sf::Clock m_sinceDrawn;
};
