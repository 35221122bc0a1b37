/*
 * Drives the editor's event handler with hand-made events and input snapshots and checks the
 * points, the selection, the name buffer and the requests to close, save or reset the window. A
 * press on free space adds a point and selects it, a press on a marker selects that one, and keys
 * then edit the name until Return, Escape or Delete ends the selection. Presses are ignored while
 * a point is selected, so a test has to end one edit before it clicks again. The last part checks
 * the hit distance of a marker on its own.
 */
#include "editor/editor_points.h"
#include "editor/editor_state.h"
#include "shared/hit_test.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

using Key = sf::Keyboard::Key;

// Fill of the selected marker, whatever the state of its name; the tests expect green for a named
// point and red for an empty name once the selection has ended.
const sf::Color orange(255, 153, 51, 255);

class EditorLogic : public ::testing::Test {
protected:
    // Puts a point straight into the list, as if it had come from a file, without going through
    // the handler or selecting it.
    void addLoadedPoint(const std::string& name, int x, int y)
    {
        points.push_back({{x, y}, {static_cast<float>(x), static_cast<float>(y)}, name, EditorPointStatus::Named});
    }

    // x and y are window pixels, which the handler divides by state.scale. The event and the
    // snapshot get the same position, so the result cannot depend on which of them is read.
    EditorEventOutcome click(int x, int y, sf::Mouse::Button button = sf::Mouse::Left)
    {
        sf::Event event;
        event.type = sf::Event::MouseButtonPressed;
        event.mouseButton = {button, x, y};
        InputSnapshot input;
        input.mouse = {x, y};
        return handleEditorEvent(state, event, input);
    }

    // Shift goes into both the event and the snapshot. Left Control and a held Return are given in
    // the snapshot alone, so the event's own control flag stays false even for the Control
    // combinations.
    EditorEventOutcome key(Key code, bool shift = false, bool leftControl = false, bool returnHeld = false)
    {
        sf::Event event;
        event.type = sf::Event::KeyPressed;
        event.key = {code, false, false, shift, false};
        InputSnapshot input;
        input.leftShift = shift;
        input.leftControl = leftControl;
        input.returnKey = returnHeld;
        return handleEditorEvent(state, event, input);
    }

    void type(const std::string& keysWithShift)
    {
        // Upper-case letters are typed with Shift, '_' is Space.
        for (char c : keysWithShift) {
            // SFML numbers the letter keys in a row from Key::A, so 'N' - 'A' = 13 steps lead to
            // Key::N. This holds for letters only: a digit or a punctuation mark in the string
            // would come out as an unrelated key. The cast to unsigned char is needed because
            // std::isupper is undefined for negative char values.
            if (c == '_')
                key(Key::Space);
            else if (std::isupper(static_cast<unsigned char>(c)))
                key(static_cast<Key>(Key::A + (c - 'A')), true);
            else
                key(static_cast<Key>(Key::A + (c - 'a')));
        }
    }

    // The marker is built anew from the point on each call, so the colour follows the point's
    // present status. at() throws on a bad index instead of reading past the end.
    sf::Color fillOf(std::size_t index) const { return makeEditorMarker(points.at(index), MapView{}).getFillColor(); }

    // Must be declared before state, which is built from it and works on this same vector: the
    // tests click through state and then read the result here. Members are constructed in the
    // order of their declaration.
    std::vector<EditorPoint> points;
    EditorState state{points, sf::FloatRect(220.0f, 180.0f, 170.0f, 30.0f)};
};

TEST_F(EditorLogic, OnTheZoomedMapAPointIsPlacedAndSelectedWhereThePressIs)
{
    state.scale = {2.0f, 2.0f};
    state.mapView = mapViewControl({800, 600});
    state.mapView.view = panBy(zoomAt(state.mapView.view, {0.f, 0.f}, 4.f), {-400.f, -200.f});  // (100, 50) top-left
    // The window scale comes off first, 240 / 2 = 120 and 120 / 2 = 60. Then the zoom and the pan:
    // 100 + 120 / 4 = 130 and 50 + 60 / 4 = 65.
    click(240, 120);  // design (120, 60): map (130, 65)
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].position, sf::Vector2i(130, 65));
    EXPECT_EQ(makeEditorMarker(points[0], state.mapView.view).getPosition(), sf::Vector2f(120.f, 60.f))
        << "the marker stands under the press";
    // Ends the edit; otherwise the next presses would be ignored and the distance checks would
    // prove nothing.
    key(Key::Return);
    // The point is shown on the design pixel holding its map pixel's centre: 122.
    click(2 * (122 + 15), 120);  // 15 design pixels away: the point is hit, not a new one placed
    EXPECT_EQ(points.size(), 1u);
    EXPECT_EQ(state.selectedPoint, 0);
    key(Key::Return);
    // Design x is 138, so the new point lands on map pixel 100 + 138 / 4 = 134.5, cut to 134. That
    // is only 4 map pixels from the first point: reach is measured on the screen, not on the map.
    click(2 * (122 + 16), 120);  // 16 design pixels away: a new point
    EXPECT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].position, sf::Vector2i(134, 65));
}

TEST_F(EditorLogic, ClickOnFreeSpacePlacesAnUnnamedSelectedPoint)
{
    state.scale = {2.0f, 0.5f};
    // The two axes are scaled separately: 101 / 2 = 50.5 and 33 / 0.5 = 66. The stored position is
    // cut to the whole pixel (50, 66), while the marker keeps the exact 50.5.
    click(101, 33);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].position, sf::Vector2i(50, 66));
    // The "." only stands in for a name. It is not copied into the name buffer, so typing starts
    // from an empty text.
    EXPECT_EQ(points[0].name, ".");
    const sf::RectangleShape marker = makeEditorMarker(points[0], MapView{});
    EXPECT_EQ(marker.getPosition(), sf::Vector2f(50.5f, 66.0f));
    EXPECT_EQ(marker.getOrigin(), sf::Vector2f(3.5f, 3.5f));
    EXPECT_EQ(marker.getSize(), sf::Vector2f(7.0f, 7.0f));
    EXPECT_EQ(marker.getOutlineColor(), sf::Color(0, 0, 119, 155));
    EXPECT_EQ(marker.getOutlineThickness(), 2.0f);
    EXPECT_EQ(fillOf(0), orange);
    EXPECT_EQ(state.selectedPoint, 0);
    EXPECT_EQ(state.nameBuffer, "");
}

TEST_F(EditorLogic, ClickOnAMarkerSelectsItWithItsName)
{
    addLoadedPoint("Krakow", 120, 45);
    // The distance is sqrt(10^2 + 5^2) = 11.18, within reach. The right button selects just as the
    // left one does.
    click(130, 50, sf::Mouse::Right);
    EXPECT_EQ(points.size(), 1u);
    EXPECT_EQ(state.selectedPoint, 0);
    EXPECT_EQ(state.nameBuffer, "Krakow");
    EXPECT_EQ(fillOf(0), orange);
}

TEST_F(EditorLogic, OverlappingMarkersSelectTheLaterOne)
{
    addLoadedPoint("A", 100, 100);
    addLoadedPoint("B", 110, 100);
    addLoadedPoint("C", 300, 100);
    // The press is 5 pixels from both A and B, so only their order in the list decides, not which
    // one is nearer.
    click(105, 100);
    EXPECT_EQ(state.selectedPoint, 1);
    EXPECT_EQ(state.nameBuffer, "B");
    EXPECT_EQ(fillOf(0), sf::Color::Green);
}

TEST_F(EditorLogic, ClicksDoNothingWhileAPointIsEdited)
{
    addLoadedPoint("A", 100, 100);
    click(100, 100);
    // (250, 190) lies on the save button, which spans x 220 to 390 and y 180 to 210, and the next
    // press is on free space. Without a selection the first would close the editor and the second
    // would add a point.
    const EditorEventOutcome onSave = click(250, 190);
    click(20, 20);
    EXPECT_FALSE(onSave.closeWindow);
    EXPECT_FALSE(state.saveRequested);
    EXPECT_EQ(points.size(), 1u);
    EXPECT_EQ(state.selectedPoint, 0);
}

TEST_F(EditorLogic, TypingWithShiftGivesNowaHuta)
{
    click(40, 40);
    type("Nowa_Huta");
    EXPECT_EQ(state.nameBuffer, "Nowa_Huta");
    key(Key::Return);
    EXPECT_EQ(points[0].name, "Nowa_Huta");
    EXPECT_EQ(fillOf(0), sf::Color::Green);
    EXPECT_FALSE(state.editing());
    EXPECT_EQ(state.nameBuffer, "");
}


TEST_F(EditorLogic, ReturnOnAnEmptyBufferGivesAnEmptyNameAndARedMarker)
{
    addLoadedPoint("Krakow", 120, 45);
    click(120, 45);
    // With left Control held, one BackSpace empties the whole buffer and not just its last letter.
    key(Key::BackSpace, false, true);
    EXPECT_EQ(state.nameBuffer, "");
    key(Key::Return);
    EXPECT_EQ(points[0].name, "");
    EXPECT_EQ(fillOf(0), sf::Color::Red);
    EXPECT_FALSE(state.editing());
}

TEST_F(EditorLogic, EscapeOnANewPointRestoresTheListsExactly)
{
    addLoadedPoint("A", 100, 100);
    addLoadedPoint("B", 200, 100);
    // A copy taken before the press, because the handler changes points in place.
    const std::vector<EditorPoint> pointsBefore = points;
    click(20, 150);
    type("Zly");
    key(Key::Escape);
    ASSERT_EQ(points.size(), pointsBefore.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_EQ(points[k].name, pointsBefore[k].name);
        EXPECT_EQ(points[k].position, pointsBefore[k].position);
        EXPECT_EQ(fillOf(k), sf::Color::Green);
    }
    EXPECT_FALSE(state.editing());
    EXPECT_EQ(state.nameBuffer, "");
}

TEST_F(EditorLogic, EscapeOnALoadedPointKeepsItsNameAndTurnsItGreen)
{
    addLoadedPoint("A", 100, 100);
    // Sets a status that does not fit the name "A", so the green fill at the end shows that Escape
    // sets the status anew from the kept name.
    points[0].status = EditorPointStatus::Nameless;
    click(100, 100);
    type("Nowe");
    key(Key::Escape);
    EXPECT_EQ(points[0].name, "A");
    EXPECT_EQ(fillOf(0), sf::Color::Green);
    EXPECT_FALSE(state.editing());
}

TEST_F(EditorLogic, DeleteRemovesTheSelectedPointFromBothLists)
{
    addLoadedPoint("A", 100, 100);
    addLoadedPoint("B", 200, 100);
    addLoadedPoint("C", 300, 100);
    // The middle point is chosen so that a later one has to move up: C goes from index 2 to 1 and
    // must keep its own name and position.
    click(200, 100);
    key(Key::Delete);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].name, "A");
    EXPECT_EQ(points[1].name, "C");
    EXPECT_EQ(makeEditorMarker(points[1], MapView{}).getPosition(), sf::Vector2f(300.0f, 100.0f));
    EXPECT_FALSE(state.editing());
}

TEST_F(EditorLogic, KeysWithoutASelectionChangeNothing)
{
    addLoadedPoint("A", 100, 100);
    // Each of these keys does something while a point is selected, so together they show that
    // nothing reaches the list or the buffer without a selection.
    for (Key code : {Key::A, Key::Delete, Key::Escape, Key::Return, Key::BackSpace})
        key(code);
    EXPECT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].name, "A");
    EXPECT_EQ(state.nameBuffer, "");
}

TEST_F(EditorLogic, SaveButtonClosesAndRequestsTheSave)
{
    state.scale = {2.0f, 2.0f};
    const EditorEventOutcome outcome = click(500, 380);  // (250, 190) in the map image
    EXPECT_TRUE(outcome.closeWindow);
    EXPECT_TRUE(state.saveRequested);
    // The press that hits the button must not also place a point beneath it.
    EXPECT_TRUE(points.empty());
}

TEST_F(EditorLogic, ClosingTheWindowClearsTheSaveRequest)
{
    // Set beforehand so that the check shows closing really takes the request back. Otherwise the
    // map would be saved although the user just closed the window.
    state.saveRequested = true;
    sf::Event closed;
    closed.type = sf::Event::Closed;
    EXPECT_TRUE(handleEditorEvent(state, closed, InputSnapshot()).closeWindow);
    EXPECT_FALSE(state.saveRequested);
}

TEST_F(EditorLogic, ControlShiftReturnResetsTheWindowAndConfirmsTheName)
{
    click(40, 40);
    type("Ab");
    // One key press has two effects here: the snapshot's Control, Shift and Return ask for the
    // window reset, and the Return event itself confirms the name.
    const EditorEventOutcome outcome = key(Key::Return, true, true, true);
    EXPECT_TRUE(outcome.resetWindowSize);
    EXPECT_EQ(points[0].name, "Ab");
    EXPECT_FALSE(key(Key::Return, true, false, true).resetWindowSize);
}

TEST_F(EditorLogic, InstructionAndCaretFollowTheSelection)
{
    EXPECT_EQ(editorInstruction(state), "Kliknij w dowolne miejsce aby utworzyc tam punkt");
    // 700 ms falls in the part of the blink where the caret shows, so the empty line proves that
    // no caret is drawn without a selection.
    EXPECT_EQ(editorNameLine(state, sf::milliseconds(700)), "");
    click(40, 40);
    type("Ab");
    EXPECT_EQ(editorInstruction(state), "Wpisz nazwe dla punktu");
    // The caret is off up to 499 ms and on from 500 ms.
    EXPECT_EQ(editorNameLine(state, sf::milliseconds(499)), "Ab");
    EXPECT_EQ(editorNameLine(state, sf::milliseconds(500)), "Ab|");
    type("_Cd");
    EXPECT_EQ(editorNameLine(state, sf::milliseconds(499)), "Ab Cd") << "shown with a space";
    EXPECT_EQ(state.nameBuffer, "Ab_Cd") << "kept with \"_\"";
}

// mx and my are window pixels, px and py are pixels of the map image; scale applies to both axes
// and affects only the mouse.
struct HitCase {
    float scale;
    int mx, my, px, py;
    bool hit;
    friend void PrintTo(const HitCase& c, std::ostream* os)
    {
        *os << "scale " << c.scale << " mouse " << c.mx << "," << c.my << " point " << c.px << "," << c.py;
    }
};

class EditorHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(EditorHitTest, HitsBelowSixteenWholePixels)
{
    const HitCase& c = GetParam();
    // The scale and the view are passed separately. MapView{} stands for the map without zoom or
    // pan, so only the window scale changes the pointer here.
    EXPECT_EQ(editorPointWithinReach({c.px, c.py}, WindowPosition{{c.mx, c.my}}, {c.scale, c.scale}, MapView{}), c.hit);
}

INSTANTIATE_TEST_SUITE_P(
    Distances, EditorHitTest,
    ::testing::Values(HitCase{1.0f, 115, 100, 100, 100, true}, HitCase{1.0f, 116, 100, 100, 100, false},
                      HitCase{1.0f, 100, 84, 100, 100, false}, HitCase{1.0f, 100, 85, 100, 100, true},
                      // sqrt(11^2 + 11^2) = 15.56 is truncated to 15, sqrt(12^2 + 11^2) = 16.28 is not
                      HitCase{1.0f, 111, 111, 100, 100, true}, HitCase{1.0f, 112, 111, 100, 100, false},
                      // the pointer is mapped into the image first: 231 / 2 = 115.5 gives 115
                      HitCase{2.0f, 231, 200, 100, 100, true}, HitCase{2.0f, 232, 200, 100, 100, false}));

}  // namespace
