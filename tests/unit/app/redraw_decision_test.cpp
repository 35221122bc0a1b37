#include "app/redraw_decision.h"
#include "menu/menu_window_look.h"
#include "quiz/map_window_look.h"
#include "quiz/quiz_modes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

QuizProgress threePointRun()
{
    QuizProgress run;
    run.points.resize(3);
    run.promptText = "Nacisnij Warszawa";
    run.scoreText = "0/0";
    return run;
}

const WindowPlace mapPlace{{800, 600}, {0, 0}, true};
const MapView unzoomed = wholeMap({800.f, 600.f});

TEST(RedrawDue, ForTheFirstDrawingAChangeOrWhenTheWindowNeedsDrawing)
{
    const QuizProgress run = threePointRun();
    const MapWindowLook look = mapWindowLook(run, EntryField::None, false, 100, mapPlace, unzoomed);
    MapWindowLook changed = look;
    changed.layers.score = "1/1";
    const struct {
        const char* what;
        std::optional<MapWindowLook> drawn;
        bool needsDrawing;
        bool due;
    } cases[] = {
        {"never drawn", std::nullopt, false, true},
        {"unchanged, however long", look, false, false},
        {"an event or lost pixels", look, true, true},
        {"changed", changed, false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(redrawDue(c.drawn, look, c.needsDrawing), c.due) << c.what;
}

TEST(RedrawTracker, DrawsOnceForEachReasonAndNotAgainUntilTheNext)
{
    const QuizProgress run = threePointRun();
    const MapWindowLook look = mapWindowLook(run, EntryField::None, false, 100, mapPlace, unzoomed);
    RedrawTracker<MapWindowLook> tracker;
    EXPECT_TRUE(tracker.takeRedraw(look));
    EXPECT_FALSE(tracker.takeRedraw(look));
    tracker.noteDrawingNeeded();
    EXPECT_TRUE(tracker.takeRedraw(look));
    EXPECT_FALSE(tracker.takeRedraw(look));
    MapWindowLook changed = look;
    changed.layers.score = "1/1";
    EXPECT_TRUE(tracker.takeRedraw(changed));
    EXPECT_FALSE(tracker.takeRedraw(changed));
}

// Each change of the run, the blink clock or the window, and whether the map window shows it.
struct MapChange {
    const char* what;
    std::function<void(QuizProgress&, int& blink, WindowPlace&, bool& shown)> change;
    bool visible;
};

TEST(MapWindowLook, ChangesWithWhatTheMapWindowShows)
{
    const MapChange changes[] = {
        {"prompt", [](QuizProgress& r, int&, WindowPlace&, bool&) { r.promptText = "Nacisnij Krakow"; }, true},
        {"score", [](QuizProgress& r, int&, WindowPlace&, bool&) { r.scoreText = "1/1"; }, true},
        {"hint", [](QuizProgress& r, int&, WindowPlace&, bool&) { r.hintText = "Gdansk"; }, true},
        {"menu toggle", [](QuizProgress&, int&, WindowPlace&, bool& shown) { shown = true; }, true},
        {"cross", [](QuizProgress& r, int&, WindowPlace&, bool&) { r.crossFrames = 20; }, true},
        {"cross counting down", [](QuizProgress& r, int&, WindowPlace&, bool&) { r.crossFrames = 5; }, false},
        {"a point found", [](QuizProgress& r, int&, WindowPlace&, bool&) { r.points[1].status = PointStatus::Found; }, true},
        {"blink without a marked point", [](QuizProgress&, int& blink, WindowPlace&, bool&) { blink = 700; }, false},
        {"window size", [](QuizProgress&, int&, WindowPlace& p, bool&) { p.size.x = 400; }, true},
        {"window position", [](QuizProgress&, int&, WindowPlace& p, bool&) { p.position.y = 30; }, true},
        {"focus", [](QuizProgress&, int&, WindowPlace& p, bool&) { p.focus = false; }, true},
        {"score counted elsewhere", [](QuizProgress& r, int&, WindowPlace&, bool&) { r.missCount = 4; }, false},
    };
    for (const MapChange& c : changes) {
        QuizProgress run = threePointRun();
        run.crossFrames = c.what == std::string("cross counting down") ? 20 : 0;
        int blink = 100;
        WindowPlace place = mapPlace;
        bool shown = false;
        const MapWindowLook before = mapWindowLook(run, EntryField::None, shown, blink, place, unzoomed);
        c.change(run, blink, place, shown);
        EXPECT_EQ(!(mapWindowLook(run, EntryField::None, shown, blink, place, unzoomed) == before), c.visible) << c.what;
    }
}

TEST(MapWindowLook, ChangesWithTheZoomAndThePan)
{
    const QuizProgress run = threePointRun();
    const MapView zoomed = zoomAt(unzoomed, {400.f, 300.f}, zoomStep);
    const MapView panned = panBy(zoomed, {-20.f, 0.f});
    const MapWindowLook whole = mapWindowLook(run, EntryField::None, false, 100, mapPlace, unzoomed);
    const MapWindowLook closer = mapWindowLook(run, EntryField::None, false, 100, mapPlace, zoomed);
    EXPECT_FALSE(whole.layers == closer.layers);
    EXPECT_FALSE(closer.layers == mapWindowLook(run, EntryField::None, false, 100, mapPlace, panned).layers);
    EXPECT_TRUE(whole.layers == mapWindowLook(run, EntryField::None, false, 100, mapPlace, wholeMap({800.f, 600.f})).layers);
}

// Zoomed in, the map is smoothed only once the view rests, so the tick after the last move draws it again;
// at 1x it is never smoothed, and a move back to the whole map draws nothing more.
TEST(MapWindowLook, SmoothsTheZoomedMapOnceTheViewRests)
{
    const QuizProgress run = threePointRun();
    const MapView zoomed = zoomAt(unzoomed, {400.f, 300.f}, zoomStep);
    const MapWindowLook moving = mapWindowLook(run, EntryField::None, false, 100, mapPlace, zoomed, true);
    const MapWindowLook resting = mapWindowLook(run, EntryField::None, false, 100, mapPlace, zoomed, false);
    EXPECT_FALSE(moving.layers.smoothMap);
    EXPECT_TRUE(resting.layers.smoothMap);
    EXPECT_FALSE(moving.layers == resting.layers);
    const MapWindowLook wholeMoving = mapWindowLook(run, EntryField::None, false, 100, mapPlace, unzoomed, true);
    const MapWindowLook wholeResting = mapWindowLook(run, EntryField::None, false, 100, mapPlace, unzoomed, false);
    EXPECT_FALSE(wholeResting.layers.smoothMap);
    EXPECT_TRUE(wholeMoving.layers == wholeResting.layers);
}

TEST(MapWindowLook, FollowsTheBlinkWhileAPointIsMarkedAndTheCaretWhileAnAnswerIsTyped)
{
    QuizProgress run = threePointRun();
    run.points[2].status = PointStatus::Marked;
    const EntryField none = EntryField::None, answer = EntryField::Answer;
    EXPECT_TRUE(mapWindowLook(run, none, false, 100, mapPlace, unzoomed).layers.markedOrange);
    EXPECT_FALSE(mapWindowLook(run, none, false, 600, mapPlace, unzoomed).layers.markedOrange);
    EXPECT_FALSE(mapWindowLook(run, none, false, 600, mapPlace, unzoomed).answerCaret);
    EXPECT_TRUE(mapWindowLook(run, answer, false, 600, mapPlace, unzoomed).answerCaret);
    EXPECT_FALSE(mapWindowLook(run, answer, false, 499, mapPlace, unzoomed).answerCaret);
    EXPECT_FALSE(mapWindowLook(run, answer, false, 600, {{800, 600}, {0, 0}, false}, unzoomed).answerCaret);
    run.foundCount = pointCount(run);
    EXPECT_FALSE(mapWindowLook(run, answer, false, 600, mapPlace, unzoomed).answerCaret);
}

// What the menu window's look is made of.
struct MenuState {
    SavedChoices choices{Mode::EasyQuiz, 0, true, MenuPage::Controls};
    std::string modeTitle = "Aktualny tryb: Quiz latwy";
    sf::Vector2f mapScale{1.f, 1.f};
    EntryField entryField = EntryField::None;
    std::string typedDigits;
    int blink = 100;
    int chooserFirstRow = 0;

    MenuWindowLook look() const
    {
        return menuWindowLook(choices, modeTitle, mapScale, entryField, typedDigits, blink, {}, chooserFirstRow);
    }
};

TEST(MenuWindowLook, ChangesWithWhatTheMenuWindowShows)
{
    const struct {
        const char* what;
        std::function<void(MenuState&)> change;
        bool visible;
    } changes[] = {
        {"shown", [](MenuState& m) { m.choices.menuShown = false; }, true},
        {"page", [](MenuState& m) { m.choices.menuPage = MenuPage::Chooser; }, true},
        {"current map", [](MenuState& m) { m.choices.currentMap = 2; }, true},
        {"mode title", [](MenuState& m) { m.modeTitle = "Tryb trudny"; }, true},
        {"map scale", [](MenuState& m) { m.mapScale.x = 0.5f; }, true},
        {"entry field", [](MenuState& m) { m.entryField = EntryField::HeightScale; }, true},
        {"typed digits", [](MenuState& m) { m.typedDigits = "75"; }, true},
        {"chooser scrolled", [](MenuState& m) { m.chooserFirstRow = 3; }, true},
        {"blink without an entry", [](MenuState& m) { m.blink = 700; }, false},
        {"the mode itself", [](MenuState& m) { m.choices.mode = Mode::HardQuiz; }, false},
    };
    for (const auto& c : changes) {
        MenuState menu;
        const MenuWindowLook before = menu.look();
        c.change(menu);
        EXPECT_EQ(!(menu.look() == before), c.visible) << c.what;
    }
    MenuState typing;
    typing.entryField = EntryField::BothScales;
    const bool caretAt100 = typing.look().entryCaret;
    typing.blink = 700;
    EXPECT_NE(typing.look().entryCaret, caretAt100);
}

}  // namespace
