#include "quiz/marker_batch.h"
#include "quiz/marker_colour.h"
#include "shared/design.h"
#include "quiz/point_markers.h"
#include "quiz/quiz_state.h"

#include "image_compare.h"

#include <gtest/gtest.h>

#include <SFML/Graphics.hpp>

namespace {

// Points close enough for markers and outlines to overlap, one at the image's corner.
const std::vector<QuizPoint> points{{"a", {0, 0}},   {"b", {20, 20}}, {"c", {24, 22}},
                                     {"d", {26, 30}}, {"e", {60, 40}}, {"f", {61, 44}}};
const sf::Color fills[] = {sf::Color::Red, sf::Color::Green, markedOrange, sf::Color::Red, sf::Color::Green,
                           markedOrange};

// Draws the map-sized scene into a render texture of `size`, stretched like the map window.
sf::Image render(const sf::Drawable& markers, sf::Vector2u size)
{
    sf::RenderTexture texture;
    EXPECT_TRUE(texture.create(size.x, size.y));
    texture.setView(sf::View(sf::FloatRect(0, 0, 80, 60)));
    texture.clear(sf::Color(200, 220, 240));
    texture.draw(markers);
    texture.display();
    return texture.getTexture().copyToImage();
}

// The markers of `shown` drawn as sf::RectangleShapes one by one in their colours, each moved by its shift.
class ShapesOneByOne : public sf::Drawable {
public:
    ShapesOneByOne(const std::vector<QuizPoint>& shown, const std::vector<sf::Color>& colours,
                   const std::vector<sf::Vector2f>& shifts = {})
    {
        for (std::size_t k = 0; k < shown.size(); ++k) {
            m_shapes.push_back(makePointMarker(shown[k].position));
            m_shapes.back().setFillColor(colours[k]);
            if (k < shifts.size())
                m_shapes.back().move(shifts[k]);
        }
    }

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override
    {
        for (const sf::RectangleShape& shape : m_shapes)
            target.draw(shape, states);
    }
    std::vector<sf::RectangleShape> m_shapes;
};

const sf::Vector2u windowSizes[] = {{80, 60}, {40, 30}, {133, 97}, {160, 120}, {97, 71}};

TEST(MarkerBatch, LooksExactlyLikeTheShapesDrawnOneByOne)
{
    MarkerBatch batch(makePointMarkers(points));
    ASSERT_EQ(batch.size(), points.size());
    for (std::size_t k = 0; k < points.size(); ++k)
        batch.setFillColour(k, fills[k]);
    const ShapesOneByOne shapes(points, {std::begin(fills), std::end(fills)});
    for (sf::Vector2u size : windowSizes) {
        EXPECT_EQ(differingPixels(render(shapes, size), render(batch, size)), 0) << "at " << size.x << "x" << size.y;
    }
}

TEST(MarkerBatch, MarkerCoversItsPointWithTheFillAndTwoPixelsOfOutline)
{
    MarkerBatch batch(makePointMarkers({{"a", {40, 30}}}));
    batch.setFillColour(0, sf::Color::Red);
    const sf::Image image = render(batch, {80, 60});
    const sf::Color outline(78, 86, 166);  // (0, 0, 119) at alpha 155 over the background
    auto near = [](sf::Color a, sf::Color b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    EXPECT_EQ(image.getPixel(37, 27), sf::Color::Red);
    EXPECT_EQ(image.getPixel(43, 33), sf::Color::Red);
    EXPECT_TRUE(near(image.getPixel(36, 30), outline));
    EXPECT_TRUE(near(image.getPixel(35, 25), outline));
    EXPECT_EQ(image.getPixel(34, 30), sf::Color(200, 220, 240));
    EXPECT_EQ(batch.fillColour(0), sf::Color::Red);
}

// A zoomed map moves its markers: each is drawn where its shifted twin would be, at the same size, and
// those that the window cannot show are left out, also after a colour changes.
TEST(MarkerBatch, PlacedMarkersLookLikeMarkersMadeThereAndThoseOutsideAreLeftOut)
{
    MarkerBatch placed(makePointMarkers({{"a", {20, 20}}, {"b", {40, 30}}, {"c", {10, 50}}}));
    MarkerBatch madeThere(makePointMarkers({{"a", {31, 16}}, {"b", {40, 30}}, {"c", {70, 50}}}));
    for (MarkerBatch* batch : {&placed, &madeThere})
        for (std::size_t k = 0; k < 3; ++k)
            batch->setFillColour(k, sf::Color::Red);
    const sf::FloatRect all(0.f, 0.f, 80.f, 60.f);
    placed.place({{5.f, 5.f}, {5.f, 5.f}, {0.f, 0.f}}, all);
    placed.place({{11.f, -4.f}, {0.f, 0.f}, {60.f, 0.f}}, all);
    EXPECT_EQ(differingPixels(render(madeThere, {80, 60}), render(placed, {80, 60})), 0);

    placed.place({{11.f, -4.f}, {0.f, 0.f}, {60.f, 0.f}}, {0.f, 0.f, 60.f, 60.f});  // c lies right of 60
    placed.setFillColour(0, sf::Color::Green);
    const sf::Image image = render(placed, {80, 60});
    EXPECT_EQ(image.getPixel(31, 16), sf::Color::Green);
    EXPECT_EQ(image.getPixel(40, 30), sf::Color::Red);
    EXPECT_EQ(image.getPixel(70, 50), sf::Color(200, 220, 240)) << "c is left out";
}

// Moved markers are drawn as points where the window shows the design space pixel for pixel (80 x 60),
// as squares where it is stretched: every pixel as the shapes give it, with the overlaps the moves make
// and undo, and after colours change.
TEST(MarkerBatch, MovedMarkersLookExactlyLikeTheShapesMovedOneByOne)
{
    ASSERT_TRUE(sf::Shader::isAvailable()) << "the moved markers would not be drawn as points";
    // a and f end with their centres beyond the window's edges, their squares partly in it.
    const std::vector<sf::Vector2f> shifts{{-3.f, -2.f}, {1.f, -1.f}, {-2.f, 5.f}, {9.f, 1.f}, {-30.f, 4.f}, {21.f, 18.f}};
    std::vector<sf::Color> colours(std::begin(fills), std::end(fills));
    MarkerBatch batch(makePointMarkers(points));
    for (std::size_t k = 0; k < points.size(); ++k)
        batch.setFillColour(k, colours[k]);
    batch.place(shifts, {0.f, 0.f, 80.f, 60.f});
    for (sf::Vector2u size : windowSizes) {
        EXPECT_EQ(differingPixels(render(ShapesOneByOne(points, colours, shifts), size), render(batch, size)), 0)
            << "at " << size.x << "x" << size.y;
    }
    std::swap(colours[1], colours[2]);  // b and c overlap
    colours[4] = dimmedMarkerColour(colours[4]);
    for (std::size_t k : {1, 2, 4})
        batch.setFillColour(k, colours[k]);
    EXPECT_EQ(differingPixels(render(ShapesOneByOne(points, colours, shifts), {80, 60}), render(batch, {80, 60})), 0);
}

}  // namespace
