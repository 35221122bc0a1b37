#include "quiz/zoom_hint.h"
#include "quiz_test_support.h"

namespace {

// The map window's events through the zoom: presses are judged where the zoomed map shows the points, and
// a right or middle press on the zoomed map drags it instead of answering.
class ZoomedMap : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        mapView = mapViewControl({800, 600});
    }

    static sf::Event wheelUp(sf::Vector2i at)
    {
        sf::Event event;
        event.type = sf::Event::MouseWheelScrolled;
        event.mouseWheelScroll = {sf::Mouse::VerticalWheel, 1.f, at.x, at.y};
        return event;
    }

    void zoomIn(QuizProgress& quiz, sf::Vector2i at, int notches)
    {
        for (int n = 0; n < notches; ++n)
            onMap(quiz, wheelUp(at));
    }

    InputSnapshot onShown(const QuizProgress& quiz, int point, sf::Vector2i by = {}) const
    {
        const sf::Vector2i shown = shownPosition(mapView.view, quiz.points[point].position) + by;
        return mouseAt(static_cast<float>(shown.x), static_cast<float>(shown.y));
    }
};

TEST_F(ZoomedMap, ClosePointsAreTakenApartOnceZoomedIn)
{
    QuizProgress run = quizOn({{"Alfa", 400, 300}, {"Beta", 406, 300}, {"Gamma", 600, 300}});
    askFor(run, 0);
    onMap(run, press(), onShown(run, 1));
    EXPECT_EQ(run.foundCount, 1) << "at 1x a press on Beta reaches Alfa, the point asked for";

    QuizProgress zoomed = quizOn({{"Alfa", 400, 300}, {"Beta", 406, 300}, {"Gamma", 600, 300}});
    askFor(zoomed, 0);
    zoomIn(zoomed, {403, 300}, 5);
    EXPECT_GT(mapView.view.zoom, 3.f);
    onMap(zoomed, press(), onShown(zoomed, 1));
    EXPECT_EQ(zoomed.foundCount, 0);
    EXPECT_EQ(zoomed.missCount, 1) << "zoomed in, the press reaches Beta alone";
    onMap(zoomed, press(), onShown(zoomed, 0, {0, 15}));
    EXPECT_EQ(zoomed.foundCount, 1) << "15 window pixels from Alfa as shown";
}

TEST_F(ZoomedMap, ARightPressDragsTheZoomedMapAndAnswersOnlyAtTheWholeMap)
{
    for (sf::Mouse::Button which : {sf::Mouse::Right, sf::Mouse::Middle}) {
        mapView = mapViewControl({800, 600});
        QuizProgress run = threePointQuiz();
        askFor(run, 0);
        onMap(run, press(which), onShown(run, 0));
        EXPECT_EQ(run.foundCount, 1) << "at 1x every button answers, as without the zoom";

        QuizProgress zoomed = threePointQuiz();
        askFor(zoomed, 0);
        zoomIn(zoomed, {400, 300}, 2);
        onMap(zoomed, press(which), onShown(zoomed, 0));
        EXPECT_EQ(zoomed.foundCount, 0) << "zoomed in, the press starts a drag";
        EXPECT_TRUE(mapView.dragFrom);
        onMap(zoomed, press(), onShown(zoomed, 0));
        EXPECT_EQ(zoomed.foundCount, 1) << "the left button still answers";
    }
}

TEST_F(ZoomedMap, APressOnTheMenuToggleTogglesAndStartsNoDrag)
{
    QuizProgress run = threePointQuiz();
    zoomIn(run, {400, 300}, 2);
    onMap(run, press(sf::Mouse::Right), mouseAt(750, 20));
    EXPECT_TRUE(choices.menuShown);
    EXPECT_FALSE(mapView.dragFrom);
}

// Crowded: two points closer than 20 image pixels, however far the others lie and in whatever order.
struct CrowdingCase {
    const char* name;
    std::vector<TestPoint> points;
    bool crowded;
    friend void PrintTo(const CrowdingCase& c, std::ostream* os) { *os << c.name; }
};

class Crowding : public QuizTest, public ::testing::WithParamInterface<CrowdingCase> {};

TEST_P(Crowding, ToldFromThePoints)
{
    EXPECT_EQ(pointsCrowded(quizOn(GetParam().points).points), GetParam().crowded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Crowding,
    ::testing::Values(CrowdingCase{"NoPoints", {}, false}, CrowdingCase{"OnePoint", {{"A", 5, 5}}, false},
                      CrowdingCase{"TwentyApart", {{"A", 100, 100}, {"B", 120, 100}, {"C", 100, 120}}, false},
                      CrowdingCase{"DiagonalJustUnderTwenty", {{"A", 100, 100}, {"B", 114, 114}}, true},
                      CrowdingCase{"DiagonalJustOverTwenty", {{"A", 100, 100}, {"B", 115, 114}}, false},
                      CrowdingCase{"SameColumnFarApartInX", {{"A", 100, 0}, {"B", 500, 0}, {"C", 100, 19}}, true},
                      CrowdingCase{"NeighboursInXFarInY", {{"A", 100, 0}, {"B", 101, 300}, {"C", 102, 600}}, false},
                      CrowdingCase{"SamePlace", {{"A", 7, 7}, {"B", 300, 300}, {"C", 7, 7}}, true}),
    [](const ::testing::TestParamInfo<CrowdingCase>& info) { return std::string(info.param.name); });

TEST_F(ZoomedMap, TheZoomHintGoesOnceTheMapIsZoomedInAndNotBefore)
{
    QuizProgress run = quizOn({{"Alfa", 400, 300}, {"Beta", 406, 300}});
    offerZoomHint(run);
    EXPECT_EQ(run.hintText, zoomHint);
    onMap(run, press(sf::Mouse::Right), mouseAt(100, 100));
    EXPECT_EQ(run.hintText, zoomHint) << "a drag at the whole map zooms nothing";
    zoomIn(run, {400, 300}, 1);
    EXPECT_EQ(run.hintText, "");

    QuizProgress spread = threePointQuiz();
    offerZoomHint(spread);
    EXPECT_EQ(spread.hintText, "") << "points 100 pixels apart need no zoom";
}

}  // namespace
