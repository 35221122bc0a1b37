#pragma once
// A short message in the window where the user acted, for a refusal the console also reports: it shows
// for a few seconds or until the user's next press or key in that window. Plain data owned by the run;
// the window layer draws it with drawNotice.

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Window/Event.hpp>

#include <string>

struct Notice {
    std::string text;  // at most a few short lines, Polish without diacritics
    int ticksLeft = 0;
};

inline constexpr int noticeTicks = 4 * 60;  // four seconds at the loop's 60 ticks a second
// A press can reach the window's events a tick after the polled button acted on it; presses and keys of
// the first quarter second belong to the action that raised the notice.
inline constexpr int noticeGraceTicks = 15;

// Shows `text` from now on. When the environment variable MAPOWNIK_TEST_HOOKS is set, the text is also
// written to standard error as "notice: <text>" with its line ends as " / ", so that end-to-end tests can
// read what is shown; the console's standard output stays as it is.
void showNotice(Notice& notice, const std::string& text);

// When the environment variable MAPOWNIK_TEST_HOOKS is set, writes "<kind>: <text>" to standard error,
// the text's line ends as " / ": how a window's message ("notice") or the map window's prompt ("prompt")
// reaches the end-to-end tests. Does nothing otherwise.
void reportShownText(const char* kind, const std::string& text);

// Once per tick of the window's loop.
void tickNotice(Notice& notice);

// A press or a key in the window ends the notice once its grace ticks are over; it is called before the
// event is acted on, so a notice the same event raises stays.
void endNoticeOnAction(Notice& notice, const sf::Event& event);

// The text shown now, empty when none.
std::string shownNotice(const Notice& notice);

// Draws the shown text, centred, on a light translucent band across `area` (in the target's current view),
// dark enough to read on white and on any map. The text shrinks until every line fits the area's width.
void drawNotice(sf::RenderTarget& target, const sf::Font& font, const std::string& text, const sf::FloatRect& area);
