#include "menu/chooser_rows.h"
#include "menu/palette.h"
#include "program_font.h"
#include "temp_library.h"

namespace {

class ChooserRowsTest : public TempLibrary {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(binTexture.create(24, 24));
        ASSERT_TRUE(editTexture.create(25, 25));
    }

    static ChooserRows build(const std::vector<std::string>& names, float menuHeight = 1000)
    {
        return makeChooserRows(names, mapLabelColours(buildMapPalette(), names.size()), programFont(), binTexture,
                               editTexture, menuHeight);
    }

    static sf::Texture binTexture;
    static sf::Texture editTexture;
};

sf::Texture ChooserRowsTest::binTexture;
sf::Texture ChooserRowsTest::editTexture;

TEST_F(ChooserRowsTest, EachRowLies35UnitsBelowTheOneBefore)
{
    const std::vector<std::string> names{"Polska", "Europa", "Swiat"};
    const ChooserRows page = build(names);
    ASSERT_EQ(page.rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const ChooserRow& row = page.rows[i];
        const float rowTop = 15.f + 35.f * i;
        EXPECT_EQ(row.labelPosition, sf::Vector2f(10, 12 + 35.f * i));
        EXPECT_EQ(row.name, names[i]);
        EXPECT_EQ(row.index, i);
        EXPECT_EQ(row.binBounds, sf::FloatRect(360, rowTop, 24, 24));
        EXPECT_EQ(row.editBounds, sf::FloatRect(330, rowTop, 25, 25));
        EXPECT_GT(row.labelBounds.width, 0.f);
        EXPECT_NEAR(row.labelBounds.left, 10.f, 3.f) << "the label's bounds start near its position";
    }
}

TEST_F(ChooserRowsTest, LabelBoundsGrowWithTheName)
{
    const ChooserRows page = build({"Abc", "Abcdef"});
    EXPECT_GT(page.rows[1].labelBounds.width, page.rows[0].labelBounds.width);
}

TEST_F(ChooserRowsTest, LabelsRunOnceThroughTheRainbowFromRed)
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
        const ChooserRows page = build(c.names);
        for (std::size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(page.rows[i].labelColour, c.colours[i]) << c.names.size() << " maps, row " << i;
    }
}

TEST_F(ChooserRowsTest, DodajMapkeStandsAtTheBottomRightWithTheCatalogueSize)
{
    for (const float menuHeight : {1000.f, 700.f}) {
        const ChooserRows page = build({"a", "b", "c", "d", "e"}, menuHeight);
        EXPECT_EQ(page.addMapPosition, sf::Vector2f(225, menuHeight - 38));
        EXPECT_EQ(page.addMapIndex, 5);
        EXPECT_GT(page.addMapBounds.width, 0.f);
    }
}

TEST_F(ChooserRowsTest, AnEmptyCatalogueKeepsOnlyDodajMapke)
{
    const ChooserRows page = build({});
    EXPECT_TRUE(page.rows.empty());
    EXPECT_EQ(page.addMapIndex, 0);
}

}  // namespace
