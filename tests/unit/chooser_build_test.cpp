#include "app/globals.h"
#include "menu/chooser_build.h"
#include "menu/palette.h"
#include "program_font.h"

#include <gtest/gtest.h>

namespace {

class ChooserBuild : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(loadProgramFont());
        ASSERT_TRUE(texture_kosz.create(24, 24));
        ASSERT_TRUE(editTexture.create(25, 25));
    }

    static ChooserWidgets build(const std::vector<std::string>& names, float menuHeight = 1000)
    {
        return makeChooserWidgets(names, mapLabelColours(buildMapPalette(), names.size()), editTexture, menuHeight);
    }

    static sf::Texture editTexture;
};

sf::Texture ChooserBuild::editTexture;

TEST_F(ChooserBuild, EachRowLies35UnitsBelowTheOneBefore)
{
    const std::vector<std::string> names{"Polska", "Europa", "Swiat"};
    const ChooserWidgets widgets = build(names);
    ASSERT_EQ(widgets.mapLabels.size(), 3u);
    ASSERT_EQ(widgets.binButtons.size(), 3u);
    ASSERT_EQ(widgets.editIcons.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const float rowTop = 15.f + 35.f * i;
        EXPECT_EQ(widgets.mapLabels[i].getPosition(), sf::Vector2f(10, 12 + 35.f * i));
        EXPECT_EQ(widgets.mapLabels[i].getString(), names[i]);
        EXPECT_EQ(widgets.mapLabels[i].index, i);
        EXPECT_EQ(widgets.mapLabels[i].getOutlineColor(), sf::Color::Black);
        EXPECT_EQ(widgets.mapLabels[i].getOutlineThickness(), 1.f);
        EXPECT_EQ(widgets.binButtons[i].getPosition(), sf::Vector2f(360, rowTop));
        EXPECT_EQ(widgets.binButtons[i].name, names[i]);
        EXPECT_EQ(widgets.binButtons[i].index, i);
        EXPECT_EQ(widgets.editIcons[i].getPosition(), sf::Vector2f(330, rowTop));
        EXPECT_EQ(widgets.editIcons[i].getTexture(), &editTexture);
    }
}

TEST_F(ChooserBuild, BinButtonsShowTheProgramWideBinIcon)
{
    const ChooserWidgets widgets = build({"a", "b"});
    const std::vector<KoszeDoMapek> kept = widgets.binButtons;
    for (const KoszeDoMapek& bin : kept)
        EXPECT_EQ(bin.getTexture(), &texture_kosz);
}

TEST_F(ChooserBuild, LabelsRunOnceThroughTheRainbowFromRed)
{
    const struct {
        std::vector<std::string> names;
        std::vector<sf::Color> colours;
    } cases[] = {
        {{"a"}, {sf::Color::Red}},
        {{"a", "b"}, {sf::Color::Red, sf::Color::Cyan}},
        {{"a", "b", "c"}, {sf::Color::Red, sf::Color::Green, sf::Color::Blue}},
    };
    for (const auto& c : cases) {
        const ChooserWidgets widgets = build(c.names);
        for (std::size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(widgets.mapLabels[i].getFillColor(), c.colours[i]) << c.names.size() << " maps, row " << i;
    }
}

TEST_F(ChooserBuild, DodajMapkeStandsAtTheBottomRightWithTheCatalogueSize)
{
    for (const float menuHeight : {1000.f, 700.f}) {
        const ChooserWidgets widgets = build({"a", "b", "c", "d", "e"}, menuHeight);
        EXPECT_EQ(widgets.addMapLabel.getString(), "Dodaj mapke");
        EXPECT_EQ(widgets.addMapLabel.getPosition(), sf::Vector2f(225, menuHeight - 38));
        EXPECT_EQ(widgets.addMapLabel.getCharacterSize(), 25u);
        EXPECT_EQ(widgets.addMapLabel.getFillColor(), sf::Color(0, 255, 136));
        EXPECT_EQ(widgets.addMapLabel.index, 5);
    }
}

TEST_F(ChooserBuild, AnEmptyCatalogueKeepsOnlyDodajMapke)
{
    const ChooserWidgets widgets = build({});
    EXPECT_TRUE(widgets.mapLabels.empty());
    EXPECT_TRUE(widgets.binButtons.empty());
    EXPECT_TRUE(widgets.editIcons.empty());
    EXPECT_EQ(widgets.addMapLabel.index, 0);
}

}  // namespace

TEST(VisibleChooserRows, CountsTheRowsThatBeginAboveTheDesignBottom)
{
    const struct {
        std::size_t rows;
        int designHeight;
        std::size_t visible;
    } cases[] = {{0, 1000, 0},  {3, 1000, 3},   {29, 1000, 29}, {30, 1000, 29}, {1000, 1000, 29},
                 {1000, 45, 1}, {1000, 46, 2},  {1000, 10, 0},  {1000, 0, 0},   {2, 11, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(visibleChooserRows(c.rows, c.designHeight), c.visible)
            << c.rows << " rows, design height " << c.designHeight;
}
