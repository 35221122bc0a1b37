#include "app/globals.h"
#include "quiz/redraw_decision.h"
#include "quiz/window_look.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

QuizRun threePointRun()
{
    QuizRun run;
    run.pointCount = 3;
    run.pointStatus = {pointOpen, pointOpen, pointOpen};
    run.promptText = "Nacisnij Warszawa";
    run.scoreText = "0/0";
    return run;
}

const WindowPlace mapPlace{{800, 600}, {0, 0}, true};

TEST(RedrawDue, ForTheFirstDrawingAnEventAChangeOrAfterTheLongestGap)
{
    const QuizRun run = threePointRun();
    const MapWindowLook look = mapWindowLook(run, false, 100, mapPlace);
    MapWindowLook changed = look;
    changed.layers.score = "1/1";
    const sf::Time shortly = sf::milliseconds(16);
    const struct {
        const char* what;
        std::optional<MapWindowLook> drawn;
        bool hadEvents;
        sf::Time sinceDrawn;
        bool due;
    } cases[] = {
        {"never drawn", std::nullopt, false, shortly, true},
        {"unchanged", look, false, shortly, false},
        {"unchanged just before the gap", look, false, longestRedrawGap - sf::milliseconds(1), false},
        {"unchanged at the gap", look, false, longestRedrawGap, true},
        {"an event", look, true, shortly, true},
        {"changed", changed, false, shortly, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(redrawDue(c.drawn, look, c.hadEvents, c.sinceDrawn), c.due) << c.what;
}

// Each change of the run, the blink clock or the window, and whether the map window shows it.
struct MapChange {
    const char* what;
    std::function<void(QuizRun&, int& blink, WindowPlace&, bool& shown)> change;
    bool visible;
};

TEST(MapWindowLook, ChangesWithWhatTheMapWindowShows)
{
    const MapChange changes[] = {
        {"prompt", [](QuizRun& r, int&, WindowPlace&, bool&) { r.promptText = "Nacisnij Krakow"; }, true},
        {"score", [](QuizRun& r, int&, WindowPlace&, bool&) { r.scoreText = "1/1"; }, true},
        {"hint", [](QuizRun& r, int&, WindowPlace&, bool&) { r.hintText = "Gdansk"; }, true},
        {"menu toggle", [](QuizRun&, int&, WindowPlace&, bool& shown) { shown = true; }, true},
        {"cross", [](QuizRun& r, int&, WindowPlace&, bool&) { r.crossFrames = 20; }, true},
        {"cross counting down", [](QuizRun& r, int&, WindowPlace&, bool&) { r.crossFrames = 5; }, false},
        {"a point found", [](QuizRun& r, int&, WindowPlace&, bool&) { r.pointStatus[1] = pointFound; }, true},
        {"blink without a marked point", [](QuizRun&, int& blink, WindowPlace&, bool&) { blink = 700; }, false},
        {"window size", [](QuizRun&, int&, WindowPlace& p, bool&) { p.size.x = 400; }, true},
        {"window position", [](QuizRun&, int&, WindowPlace& p, bool&) { p.position.y = 30; }, true},
        {"focus", [](QuizRun&, int&, WindowPlace& p, bool&) { p.focus = false; }, true},
        {"score counted elsewhere", [](QuizRun& r, int&, WindowPlace&, bool&) { r.missCount = 4; }, false},
    };
    for (const MapChange& c : changes) {
        QuizRun run = threePointRun();
        run.crossFrames = c.what == std::string("cross counting down") ? 20 : 0;
        int blink = 100;
        WindowPlace place = mapPlace;
        bool shown = false;
        const MapWindowLook before = mapWindowLook(run, shown, blink, place);
        c.change(run, blink, place, shown);
        EXPECT_EQ(!(mapWindowLook(run, shown, blink, place) == before), c.visible) << c.what;
    }
}

TEST(MapWindowLook, FollowsTheBlinkWhileAPointIsMarkedAndTheCaretWhileAnAnswerIsTyped)
{
    QuizRun run = threePointRun();
    run.pointStatus[2] = pointMarked;
    EXPECT_TRUE(mapWindowLook(run, false, 100, mapPlace).layers.markedOrange);
    EXPECT_FALSE(mapWindowLook(run, false, 600, mapPlace).layers.markedOrange);
    EXPECT_FALSE(mapWindowLook(run, false, 600, mapPlace).answerCaret);
    run.entryField = answerEntryField;
    EXPECT_TRUE(mapWindowLook(run, false, 600, mapPlace).answerCaret);
    EXPECT_FALSE(mapWindowLook(run, false, 499, mapPlace).answerCaret);
    EXPECT_FALSE(mapWindowLook(run, false, 600, {{800, 600}, {0, 0}, false}).answerCaret);
    run.foundCount = run.pointCount;
    EXPECT_FALSE(mapWindowLook(run, false, 600, mapPlace).answerCaret);
}

TEST(MenuWindowLook, ChangesWithWhatTheMenuWindowShows)
{
    const struct {
        const char* what;
        std::function<void(QuizRun&, int& blink)> change;
        bool visible;
    } changes[] = {
        {"shown", [](QuizRun&, int&) { shown = !shown; }, true},
        {"page", [](QuizRun&, int&) { tryb_menu = 1; }, true},
        {"current map", [](QuizRun&, int&) { ktora_mapka = 2; }, true},
        {"mode title", [](QuizRun& r, int&) { r.modeTitle = "Tryb trudny"; }, true},
        {"map scale", [](QuizRun&, int&) { scalex = 0.5f; }, true},
        {"entry field", [](QuizRun& r, int&) { r.entryField = 2; }, true},
        {"typed digits", [](QuizRun& r, int&) { r.scaleTypedDigits = "75"; }, true},
        {"blink without an entry", [](QuizRun&, int& blink) { blink = 700; }, false},
    };
    for (const auto& c : changes) {
        shown = true, tryb_menu = 0, ktora_mapka = 0, scalex = 1.f, scaley = 1.f;
        QuizRun run = threePointRun();
        int blink = 100;
        const MenuWindowLook before = menuWindowLook(run, blink, {});
        c.change(run, blink);
        EXPECT_EQ(!(menuWindowLook(run, blink, {}) == before), c.visible) << c.what;
    }
    QuizRun typing = threePointRun();
    typing.entryField = 3;
    EXPECT_NE(menuWindowLook(typing, 100, {}).entryCaret, menuWindowLook(typing, 700, {}).entryCaret);
    shown = false, tryb_menu = 0, ktora_mapka = 0, scalex = 1.f, scaley = 1.f;
}

}  // namespace
