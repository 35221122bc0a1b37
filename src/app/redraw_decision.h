#pragma once
// When a window is drawn again: the quiz screen's logic ticks 60 times a second, but a window is cleared,
// drawn and displayed only when what it would show has changed, or when it needs drawing for another
// reason: an event (which may have resized it) or the window system saying that its pixels were lost
// (shown for the first time, uncovered). Nothing is drawn while nothing changes.

#include <optional>

// `drawn`: what the window showed when it was last drawn (nothing before its first drawing).
template <typename Look>
bool redrawDue(const std::optional<Look>& drawn, const Look& now, bool needsDrawing)
{
    return !drawn || needsDrawing || !(*drawn == now);
}

// One window's memory of its last drawing and of what asked for a drawing since.
template <typename Look>
class RedrawTracker {
public:
    // An event, or pixels lost.
    void noteDrawingNeeded() { m_needsDrawing = true; }

    // Whether the window is to be drawn this tick; when it is, `now` counts as drawn.
    bool takeRedraw(Look now)
    {
        if (!redrawDue(m_drawn, now, m_needsDrawing))
            return false;
        m_drawn = std::move(now);
        m_needsDrawing = false;
        return true;
    }

private:
    std::optional<Look> m_drawn;
    bool m_needsDrawing = false;
};
