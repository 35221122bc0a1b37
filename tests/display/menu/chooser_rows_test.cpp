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

    static ChooserRows build(const std::vector<std::string>& names, float menuHeight = 1000,
                             const std::optional<std::vector<MapGroupEntry>>& groups = std::nullopt)
    {
        return makeChooserRows(names, chooserLines(names, groups), mapLabelColours(buildMapPalette(), names.size()),
                               programFont(), binTexture, editTexture, menuHeight);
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

// Headings take lines of their own; a row keeps its catalogue position (what a press on it chooses) wherever
// its group puts it, and the colours run down the page as they run down an ungrouped one.
TEST_F(ChooserRowsTest, GroupedRowsStandUnderTheirHeadings)
{
    const std::vector<std::string> names{"Swiat", "Polska", "Zamki", "Polska_rzeki"};
    const ChooserRows page =
        build(names, 1000, std::vector<MapGroupEntry>{{"Polska", "Polska"}, {"Polska_rzeki", "Polska"},
                                                      {"Swiat", "Caly_swiat"}});
    ASSERT_EQ(page.rows.size(), 4u);
    EXPECT_EQ(page.lineCount, 7);
    const struct {
        int line;
        std::string text;
    } headings[] = {{0, "Polska"}, {3, "Caly swiat"}, {5, "Moje mapki"}};
    ASSERT_EQ(page.headings.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(page.headings[i].line, headings[i].line);
        EXPECT_EQ(page.headings[i].text, headings[i].text);
        EXPECT_EQ(page.headings[i].position, sf::Vector2f(10, 17 + 35.f * headings[i].line));
    }
    const int lines[] = {4, 1, 6, 2};
    const int order[] = {2, 0, 3, 1};  // the maps from the top of the page down
    const ChooserRows plain = build(names);
    for (int i = 0; i < 4; ++i) {
        const ChooserRow& row = page.rows[i];
        EXPECT_EQ(row.index, i);
        EXPECT_EQ(row.name, names[i]);
        EXPECT_EQ(row.line, lines[i]) << row.name;
        EXPECT_EQ(chooserLineOfMap(page, i), lines[i]);
        EXPECT_EQ(row.labelPosition, sf::Vector2f(10, 12 + 35.f * lines[i]));
        EXPECT_EQ(row.binBounds, sf::FloatRect(360, 15 + 35.f * lines[i], 24, 24));
        EXPECT_EQ(row.labelColour, plain.rows[order[i]].labelColour) << row.name;
    }
    EXPECT_EQ(chooserLineOfMap(page, 4), 0) << "no such map";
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
