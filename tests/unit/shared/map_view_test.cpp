#include "shared/hit_test.h"
#include "shared/map_view.h"
#include "shared/map_view_control.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const sf::Vector2f image{800.f, 600.f};

void expectNear(sf::Vector2f actual, sf::Vector2f expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

MapView zoomedNotches(sf::Vector2f at, int notches)
{
    MapView view = wholeMap(image);
    for (int n = 0; n < notches; ++n)
        view = zoomAt(view, at, zoomStep);
    return view;
}

TEST(MapView, ZoomingAtAPointKeepsTheMapPointUnderItWhereItIs)
{
    const struct {
        sf::Vector2f at;
        int notches;
    } cases[] = {{{400.f, 300.f}, 1}, {{100.f, 500.f}, 3}, {{750.f, 40.f}, 5}, {{0.f, 0.f}, 9}, {{800.f, 600.f}, 2}};
    for (const auto& c : cases) {
        const sf::Vector2f held = designToImage(wholeMap(image), c.at);
        const MapView view = zoomedNotches(c.at, c.notches);
        EXPECT_FLOAT_EQ(view.zoom, std::min(largestZoom, static_cast<float>(std::pow(zoomStep, c.notches))));
        expectNear(imageToDesign(view, held), c.at, "the point under the pointer stays");
        expectNear(designToImage(view, imageToDesign(view, {123.f, 456.f})), {123.f, 456.f}, "round trip");
    }
}

TEST(MapView, ZoomStaysBetweenTheWholeMapAndEightTimes)
{
    MapView view = zoomedNotches({400.f, 300.f}, 12);
    EXPECT_EQ(view.zoom, largestZoom);
    view = zoomAt(view, {400.f, 300.f}, zoomStep);
    EXPECT_EQ(view.zoom, largestZoom);
    for (int n = 0; n < 12; ++n)
        view = zoomAt(view, {10.f, 10.f}, 1.f / zoomStep);
    EXPECT_EQ(view, wholeMap(image)) << "back to the whole map, exactly";
    EXPECT_EQ(zoomAt(wholeMap(image), {400.f, 300.f}, 1.f / zoomStep), wholeMap(image));
    const MapView threeUpThreeDown =
        zoomAt(zoomAt(zoomAt(zoomedNotches({400.f, 300.f}, 3), {400.f, 300.f}, 0.8f), {400.f, 300.f}, 0.8f),
               {400.f, 300.f}, 0.8f);
    EXPECT_EQ(threeUpThreeDown.zoom, 1.f);
    EXPECT_FALSE(zoomedIn(threeUpThreeDown));
}

TEST(MapView, ThePanNeverLeavesTheMap)
{
    const MapView twice = zoomAt(wholeMap(image), {0.f, 0.f}, 2.f);  // shows 400 x 300 from the top-left
    const struct {
        MapView from;
        sf::Vector2f drag;
        sf::Vector2f offset;
    } cases[] = {
        {twice, {-100.f, -50.f}, {50.f, 25.f}},      // drag left and up: the map moves, half as far in the map
        {twice, {100.f, 100.f}, {0.f, 0.f}},         // past the top-left edge
        {twice, {-5000.f, -5000.f}, {400.f, 300.f}}, // past the bottom-right edge
        {wholeMap(image), {-100.f, 40.f}, {0.f, 0.f}},  // the whole map cannot move
    };
    for (const auto& c : cases) {
        const MapView moved = panBy(c.from, c.drag);
        expectNear(moved.offset, c.offset, "offset");
        const sf::FloatRect part = visibleMapPart(moved);
        EXPECT_GE(part.left, 0.f);
        EXPECT_GE(part.top, 0.f);
        EXPECT_LE(part.left + part.width, image.x + 1e-3f);
        EXPECT_LE(part.top + part.height, image.y + 1e-3f);
    }
    expectNear(zoomAt(wholeMap(image), {800.f, 600.f}, 4.f).offset, {600.f, 450.f}, "zoomed at the corner");
}

TEST(MapView, PointsShowOnTheDesignPixelThatHoldsTheirCentre)
{
    const MapView twice = zoomAt(wholeMap(image), {0.f, 0.f}, 2.f);
    const MapView panned = panBy(twice, {-20.f, -10.f});  // offset (10, 5)
    const struct {
        MapView view;
        sf::Vector2i point;
        sf::Vector2i shown;
    } cases[] = {
        {wholeMap(image), {0, 0}, {0, 0}},
        {wholeMap(image), {799, 599}, {799, 599}},
        {twice, {100, 50}, {201, 101}},
        {panned, {100, 50}, {181, 91}},
        {panned, {5, 2}, {-9, -5}},  // left of the part shown: off the window
        // A points file's coordinates at the ends of int's range stay ints (a float rounds them beyond).
        {wholeMap(image), {2147483647, -2147483647 - 1}, {2147483520, -2147483647 - 1}},
        {twice, {2147483647, -2147483647 - 1}, {2147483520, -2147483647 - 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownPosition(c.view, c.point), c.shown) << c.point.x << "," << c.point.y;
    EXPECT_EQ(imageToDesign(wholeMap(image), {12.5f, 7.f}), sf::Vector2f(12.5f, 7.f));
    expectNear(imageToDesign(panned, {100.f, 50.f}), {180.f, 90.f}, "the map drawn through the view");
    // The map is drawn as the part shown stretched over the design space: its corners are the window's.
    for (const MapView& view : {wholeMap(image), twice, panned}) {
        const sf::FloatRect shown = visibleMapPart(view);
        expectNear(imageToDesign(view, {shown.left, shown.top}), {0.f, 0.f}, "the part shown, top left");
        expectNear(imageToDesign(view, {shown.left + shown.width, shown.top + shown.height}), image,
                   "the part shown, bottom right");
    }
}

// Two points 6 map pixels apart, a press between them: at 1x within reach of both. Three notches (1.95x)
// put them 11 window pixels apart, so only a press on a marker's far edge reaches that point alone; five
// notches (3.05x) put them 18 apart, and a press on either point reaches it alone.
TEST(MapView, ZoomingInSeparatesClosePointsForTheHitTest)
{
    const sf::Vector2i west{400, 300};
    const sf::Vector2i east{406, 300};
    const sf::Vector2f scale{1.f, 1.f};
    const MapView three = zoomedNotches({403.f, 300.f}, 3);
    const MapView five = zoomedNotches({403.f, 300.f}, 5);
    const sf::Vector2i edge(5, 0);  // the outer edge of a marker's outline
    const struct {
        const char* what;
        MapView view;
        sf::Vector2i press;
        bool westHit;
        bool eastHit;
    } cases[] = {
        {"between, at 1x", wholeMap(image), {403, 300}, true, true},
        {"on the west point, at 1x", wholeMap(image), {400, 300}, true, true},
        {"between, three notches", three, {403, 300}, true, true},
        {"on the west point, three notches", three, shownPosition(three, west), true, true},
        {"the west marker's far edge, three notches", three, shownPosition(three, west) - edge, true, false},
        {"the east marker's far edge, three notches", three, shownPosition(three, east) + edge, false, true},
        {"on the west point, five notches", five, shownPosition(five, west), true, false},
        {"on the east point, five notches", five, shownPosition(five, east), false, true},
        {"15 window pixels below the west point, five notches", five, shownPosition(five, west) + sf::Vector2i(0, 15), true, false},
        {"16 window pixels below the west point, five notches", five, shownPosition(five, west) + sf::Vector2i(0, 16), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pointWithinReach(west, WindowPosition{c.press}, scale, c.view), c.westHit) << c.what;
        EXPECT_EQ(pointWithinReach(east, WindowPosition{c.press}, scale, c.view), c.eastHit) << c.what;
    }
    EXPECT_EQ(shownPosition(three, east).x - shownPosition(three, west).x, 11);
    const MapView deep = zoomedNotches({403.f, 300.f}, 10);
    const sf::Vector2f halfSize{0.5f, 0.5f};  // the window at half the image's size: 15 window pixels still
    const sf::Vector2i westInWindow(shownPosition(deep, west) / 2);
    EXPECT_TRUE(pointWithinReach(west, WindowPosition{westInWindow + sf::Vector2i(15, 0)}, halfSize, deep));
    EXPECT_FALSE(pointWithinReach(west, WindowPosition{westInWindow + sf::Vector2i(16, 0)}, halfSize, deep));
    EXPECT_TRUE(editorPointWithinReach(west, WindowPosition{shownPosition(deep, west) + sf::Vector2i(15, 0)}, scale, deep));
    EXPECT_FALSE(editorPointWithinReach(east, WindowPosition{shownPosition(deep, west)}, scale, deep));
}

sf::Event wheel(float delta, int x, int y)
{
    sf::Event event;
    event.type = sf::Event::MouseWheelScrolled;
    event.mouseWheelScroll = {sf::Mouse::VerticalWheel, delta, x, y};
    return event;
}

sf::Event button(sf::Event::EventType type, sf::Mouse::Button which, int x, int y)
{
    sf::Event event;
    event.type = type;
    event.mouseButton = {which, x, y};
    return event;
}

sf::Event moveTo(int x, int y)
{
    sf::Event event;
    event.type = sf::Event::MouseMoved;
    event.mouseMove = {x, y};
    return event;
}

sf::Event key(sf::Keyboard::Key code)
{
    sf::Event event;
    event.type = sf::Event::KeyPressed;
    event.key = {code, false, false, false, false};
    return event;
}

TEST(MapViewControl, WheelKeysAndDragsMoveTheView)
{
    const sf::Vector2f halfSize{0.5f, 0.5f};  // window pixels are half the design's
    MapViewControl control = mapViewControl({800, 600});
    EXPECT_FALSE(handleMapViewEvent(control, halfSize, wheel(1.f, 50, 100)));
    EXPECT_EQ(control.view.zoom, zoomStep);
    expectNear(imageToDesign(control.view, {100.f, 200.f}), {100.f, 200.f}, "the wheel zooms at the pointer");
    handleMapViewEvent(control, halfSize, wheel(-1.f, 50, 100));
    EXPECT_EQ(control.view, wholeMap(image));

    EXPECT_FALSE(handleMapViewEvent(control, halfSize, button(sf::Event::MouseButtonPressed, sf::Mouse::Right, 10, 10)))
        << "at 1x there is nothing to drag: the press is a click";
    EXPECT_FALSE(control.dragFrom);

    handleMapViewEvent(control, halfSize, key(sf::Keyboard::PageUp));
    handleMapViewEvent(control, halfSize, key(sf::Keyboard::PageUp));
    EXPECT_EQ(control.view.zoom, zoomStep * zoomStep);
    expectNear(imageToDesign(control.view, {400.f, 300.f}), {400.f, 300.f}, "Page Up zooms at the centre");
    const MapView beforeDrag = control.view;
    for (sf::Mouse::Button which : {sf::Mouse::Right, sf::Mouse::Middle}) {
        control.view = beforeDrag;
        EXPECT_TRUE(handleMapViewEvent(control, halfSize, button(sf::Event::MouseButtonPressed, which, 200, 150)));
        handleMapViewEvent(control, halfSize, moveTo(190, 150));
        handleMapViewEvent(control, halfSize, moveTo(180, 145));
        expectNear(control.view.offset - beforeDrag.offset, sf::Vector2f(40.f, 10.f) / control.view.zoom,
                   "the map follows the drag");
        handleMapViewEvent(control, halfSize, button(sf::Event::MouseButtonReleased, which, 180, 145));
        const MapView released = control.view;
        handleMapViewEvent(control, halfSize, moveTo(10, 10));
        EXPECT_EQ(control.view, released) << "after the release a move pans nothing";
    }
    EXPECT_FALSE(handleMapViewEvent(control, halfSize, button(sf::Event::MouseButtonPressed, sf::Mouse::Left, 200, 150)));
    EXPECT_FALSE(control.dragFrom) << "the left button clicks, it never drags";

    control.view = beforeDrag;
    handleMapViewEvent(control, halfSize, key(sf::Keyboard::Right));
    expectNear(control.view.offset - beforeDrag.offset, {80.f / control.view.zoom, 0.f}, "Right shows more to the right");
    handleMapViewEvent(control, halfSize, key(sf::Keyboard::Down));
    handleMapViewEvent(control, halfSize, key(sf::Keyboard::Up));
    handleMapViewEvent(control, halfSize, key(sf::Keyboard::Left));
    expectNear(control.view.offset, beforeDrag.offset, "the arrows come back");
    handleMapViewEvent(control, halfSize, key(sf::Keyboard::PageDown));
    EXPECT_EQ(control.view.zoom, zoomStep);
    handleMapViewEvent(control, halfSize, key(sf::Keyboard::Home));
    EXPECT_EQ(control.view, wholeMap(image));
    handleMapViewEvent(control, halfSize, key(sf::Keyboard::A));
    EXPECT_EQ(control.view, wholeMap(image)) << "typing keys leave the view alone";
}

}  // namespace
