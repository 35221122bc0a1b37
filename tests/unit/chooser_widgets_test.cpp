/*
 * Checks the two map-chooser widgets, a text label and a bin button: what they hold after
 * construction and copying, which pointer states count as a click, and what their actions change
 * in the data folder. The fixture loads the program font once for the suite and gives each test a
 * fresh texture. The click cases put both widgets through the same pointer states, so the two have
 * to follow the same rules.
 */
#include "app/globals.h"
#include "menu/chooser_widgets.h"
#include "program_font.h"
#include "temp_library.h"

namespace {

class ChooserWidgets : public TempLibrary {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(loadProgramFont()); }

    void SetUp() override
    {
        TempLibrary::SetUp();
        scalex1 = 1.0f;
        scaley1 = 1.0f;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no button is built on a
        // texture that was not created.
        ASSERT_TRUE(binTexture.create(24, 24));
    }

    // The buttons and their copies point at this texture instead of owning one, so it must outlive
    // them. As a fixture member it outlives the buttons that are local to a test body.
    sf::Texture binTexture;
};

TEST_F(ChooserWidgets, MapLabelIsPlacedTwoUnitsLowerWithItsIndex)
{
    const TXTdoMapek label("Polska", 10, 10, sf::Color::Blue, 3);
    // Only y moves: 10 is passed in and 10 + 2 = 12 comes out, while x stays 10.
    EXPECT_EQ(label.getPosition(), sf::Vector2f(10, 12));
    EXPECT_EQ(label.getCharacterSize(), 28u);
    EXPECT_EQ(label.getString(), "Polska");
    EXPECT_EQ(label.getFillColor(), sf::Color::Blue);
    EXPECT_EQ(label.getFont(), &font);
    EXPECT_EQ(label.index, 3);
}

TEST_F(ChooserWidgets, BinButtonShowsTheTextureItWasGivenAtItsPosition)
{
    const KoszeDoMapek bin(360, 50, 1, "Europa", binTexture);
    EXPECT_EQ(bin.getPosition(), sf::Vector2f(360, 50));
    EXPECT_EQ(bin.getTexture(), &binTexture);
    EXPECT_EQ(bin.getGlobalBounds(), sf::FloatRect(360, 50, 24, 24));
    EXPECT_EQ(bin.index, 1);
    EXPECT_EQ(bin.name, "Europa");
}

TEST_F(ChooserWidgets, CopiesKeepIndexNameAndTheSameTexture)
{
    const std::vector<KoszeDoMapek> bins{KoszeDoMapek(360, 15, 0, "a", binTexture)};
    const std::vector<KoszeDoMapek> copies = bins;
    EXPECT_EQ(copies[0].getTexture(), &binTexture);
    EXPECT_EQ(copies[0].name, "a");
    const TXTdoMapek label("b", 10, 10, sf::Color::Red, 4);
    const TXTdoMapek copy = label;
    EXPECT_EQ(copy.index, 4);
    EXPECT_EQ(copy.getString(), "b");
}

struct PointerCase {
    const char* what;
    sf::Vector2f offset;  // from the widget's top-left corner
    bool leftHeld;
    bool widgetsMayAct;
    bool expected;
    friend void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.what; }
};

class ChooserWidgetHits : public ChooserWidgets, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(ChooserWidgetHits, ActOnlyOnTheHeldLeftButtonOverThemWithTheGuardsOpen)
{
    const PointerCase& c = GetParam();
    const TXTdoMapek label("Polska", 10, 10, sf::Color::Red, 0);
    const KoszeDoMapek bin(360, 15, 0, "Polska", binTexture);
    const auto pointerOver = [&c](const sf::FloatRect& bounds) {
        ChooserPointer pointer;
        // Offsets count from the widget's real bounds, so the cases do not depend on where the
        // glyphs of the label start. For the bin at (360, 15), {2, 2} gives (362, 17), inside its
        // 24 x 24 box, and {-1, 2} gives (359, 17), just outside.
        pointer.designPoint = {bounds.left + c.offset.x, bounds.top + c.offset.y};
        pointer.leftHeld = c.leftHeld;
        pointer.widgetsMayAct = c.widgetsMayAct;
        return pointer;
    };
    EXPECT_EQ(label.klikniety(pointerOver(label.getGlobalBounds())), c.expected) << "map label";
    EXPECT_EQ(bin.klikniety(pointerOver(bin.getGlobalBounds())), c.expected) << "bin button";
}

// Only the first row is a click. Each other row changes one condition of it, so a failing row
// names the condition that was ignored.
INSTANTIATE_TEST_SUITE_P(Pointers, ChooserWidgetHits,
                         ::testing::Values(PointerCase{"held inside", {2, 2}, true, true, true},
                                           PointerCase{"not held", {2, 2}, false, true, false},
                                           PointerCase{"held inside, guards closed", {2, 2}, true, false, false},
                                           PointerCase{"held left of it", {-1, 2}, true, true, false},
                                           PointerCase{"held above it", {2, -1}, true, true, false}));

TEST_F(ChooserWidgets, ZmiennamnieMakesTheMapCurrentAndSavesTheSettings)
{
    // The fourth value starts as 0, so the 5 in the fourth line of the saved file can only come
    // from the label's index.
    setSavedVariables(2, 531, 595, 0, true, 1, 400, 1000);
    TXTdoMapek addMapLabel("Dodaj mapke", 225, 960, sf::Color::Green, 5);
    addMapLabel.zmiennamnie();
    EXPECT_EQ(ktora_mapka, 5);
    EXPECT_EQ(readFile("Files/Settings.txt"), "2\n531\n595\n5\n1\n1\n400\n1000\n");
}

TEST_F(ChooserWidgets, UsunMnieDeletesTheMapNamedByTheButton)
{
    writeFile("Files/mapnames.txt", "a\nb\nc\n");
    for (const char* name : {"a", "b"}) {
        writeFile("Files/Names/" + std::string(name) + ".txt", "P 1 2\n");
        writeFile("Files/Maps/" + std::string(name) + ".png", "png");
    }
    // Index 1 and the name "b" stand for the same catalogue entry. The files of "a" and its line
    // must survive.
    KoszeDoMapek bin(360, 50, 1, "b", binTexture);
    bin.usunMnie();
    EXPECT_FALSE(exists("Files/Names/b.txt"));
    EXPECT_FALSE(exists("Files/Maps/b.png"));
    EXPECT_TRUE(exists("Files/Maps/a.png"));
    EXPECT_EQ(readFile("Files/mapnames.txt"), "a\nc\n");
    EXPECT_TRUE(exists("Files/Settings.txt"));
}

}  // namespace
