#include "chooser_page_fixture.h"
#include "program_font.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST_F(ChooserPage, OnlyTheCurrentMapsLabelIsDrawnFaded)
{
    for (const int current : {0, 1, 2, 7}) {
        for (const ChooserRow& row : widgets.rows) {
            const sf::Text drawn = chooserLabel(row, programFont(), current);
            const sf::Uint8 alpha = row.index == current ? 64 : 255;
            EXPECT_EQ(drawn.getFillColor(), sf::Color(255, 0, 0, alpha)) << current << " " << row.index;
            EXPECT_EQ(drawn.getOutlineColor(), sf::Color(0, 0, 0, alpha)) << current << " " << row.index;
            EXPECT_EQ(drawn.getString(), row.name);
            EXPECT_EQ(drawn.getPosition(), row.labelPosition);
        }
    }
}

TEST_F(ChooserPage, ALabelShowsSpacesWhereTheMapsNameHasUnderscores)
{
    ChooserRow row = widgets.rows[0];
    row.name = "Francja_miasta_i_rzeki";
    EXPECT_EQ(chooserLabel(row, programFont(), 0).getString(), "Francja miasta i rzeki");
    EXPECT_EQ(row.name, "Francja_miasta_i_rzeki");
}

TEST_F(ChooserPage, DrawingWipesTheControlsPageAndFadesTheCurrentLabel)
{
    sf::Texture icon;
    ASSERT_TRUE(icon.create(24, 24));
    sf::RenderTexture menu;
    ASSERT_TRUE(menu.create(400, 1000));
    menu.clear(sf::Color::Black);  // what the controls page left
    for (ChooserRow& row : widgets.rows)
        row.name = "MMM";  // thick strokes: pixels of the plain fill colour to read back
    drawChooserPage(menu, widgets, ChooserScroll{3, 27, 0}, programFont(), {icon, icon}, 1);
    menu.display();
    const sf::Image shot = menu.getTexture().copyToImage();
    EXPECT_EQ(shot.getPixel(200, 500), sf::Color::White);
    // An opaque label shows pure red; a faded one only tints the white page red.
    const auto labelShows = [&](int i, const std::function<bool(sf::Color)>& matches) {
        const sf::FloatRect b = chooserLabel(widgets.rows[i], programFont(), 1).getGlobalBounds();
        for (unsigned y = static_cast<unsigned>(b.top); y < b.top + b.height; ++y)
            for (unsigned x = static_cast<unsigned>(b.left); x < b.left + b.width; ++x)
                if (matches(shot.getPixel(x, y)))
                    return true;
        return false;
    };
    const auto pureRed = [](sf::Color c) { return c == sf::Color(255, 0, 0); };
    const auto paleRed = [](sf::Color c) { return c.r > c.g + 30 && c.g == c.b && c.g > 100; };
    EXPECT_TRUE(labelShows(0, pureRed));
    EXPECT_TRUE(labelShows(1, paleRed));
    EXPECT_FALSE(labelShows(1, pureRed));
    EXPECT_TRUE(labelShows(2, pureRed));
}

TEST_F(ChooserPage, AScrolledPageDrawsOnlyTheRowsInViewAndAScrollBar)
{
    sf::Texture icon;
    ASSERT_TRUE(icon.create(24, 24));
    ChooserRows page = pageOf(std::vector<std::string>(60, "MMM"));
    page.rows[30].labelColour = sf::Color::Blue;
    const ChooserScroll scroll{60, 27, 30};
    sf::RenderTexture menu;
    ASSERT_TRUE(menu.create(400, 1000));
    drawChooserPage(menu, page, scroll, programFont(), {icon, icon}, 0);
    menu.display();
    const sf::Image shot = menu.getTexture().copyToImage();

    const auto anyPixel = [](const sf::Image& image, sf::FloatRect area,
                             const std::function<bool(sf::Color)>& matches) {
        for (unsigned y = static_cast<unsigned>(area.top); y < area.top + area.height; ++y)
            for (unsigned x = static_cast<unsigned>(area.left); x < area.left + area.width; ++x)
                if (matches(image.getPixel(x, y)))
                    return true;
        return false;
    };
    const auto notWhite = [](sf::Color c) { return c != sf::Color::White; };
    EXPECT_TRUE(anyPixel(shot, chooserLabel(page.rows[0], programFont(), 0).getGlobalBounds(),
                         [](sf::Color c) { return c == sf::Color::Blue; }))
        << "map 30 stands in the first row's place";
    EXPECT_FALSE(anyPixel(shot, {0, 957, 200, 43}, notWhite)) << "no row below the 27th";

    const ChooserScrollBar bar = chooserScrollBar(scroll);
    const unsigned barX = static_cast<unsigned>(bar.track.left + 1);
    const sf::Color track = shot.getPixel(barX, static_cast<unsigned>(bar.track.top + 2));
    const sf::Color thumb = shot.getPixel(barX, static_cast<unsigned>(bar.thumb.top + bar.thumb.height / 2));
    EXPECT_NE(track, sf::Color::White);
    EXPECT_NE(thumb, track);
    EXPECT_EQ(shot.getPixel(barX, 990), sf::Color::White) << "the bar ends with the rows";

    menu.clear(sf::Color::Black);
    drawChooserPage(menu, widgets, ChooserScroll{3, 27, 0}, programFont(), {icon, icon}, 0);
    menu.display();
    EXPECT_FALSE(anyPixel(menu.getTexture().copyToImage(), {bar.track.left, 0, bar.track.width, 1000}, notWhite))
        << "no scroll bar while every row fits";
}

}  // namespace
