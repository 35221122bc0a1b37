#include "menu/chooser_pointer.h"
#include "menu/chooser_rows.h"
#include "temp_library.h"

namespace {

class ChooserChoices : public TempLibrary {};

struct PointerCase {
    const char* what;
    sf::Vector2f offset;  // from the widget's top-left corner
    bool leftHeld;
    bool widgetsMayAct;
    bool expected;
    friend void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.what; }
};

class ChooserWidgetHits : public ::testing::TestWithParam<PointerCase> {};

TEST_P(ChooserWidgetHits, ActOnlyOnTheHeldLeftButtonOverThemWithTheGuardsOpen)
{
    const PointerCase& c = GetParam();
    const sf::FloatRect bounds(360, 15, 24, 24);
    ChooserPointer pointer;
    pointer.designPoint = {bounds.left + c.offset.x, bounds.top + c.offset.y};
    pointer.leftHeld = c.leftHeld;
    pointer.widgetsMayAct = c.widgetsMayAct;
    EXPECT_EQ(pointerHolds(pointer, bounds), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Pointers, ChooserWidgetHits,
                         ::testing::Values(PointerCase{"held inside", {2, 2}, true, true, true},
                                           PointerCase{"not held", {2, 2}, false, true, false},
                                           PointerCase{"held inside, guards closed", {2, 2}, true, false, false},
                                           PointerCase{"held left of it", {-1, 2}, true, true, false},
                                           PointerCase{"held above it", {2, -1}, true, true, false}));

TEST_F(ChooserChoices, ZmiennamnieMakesTheMapCurrentAndSavesTheSettings)
{
    setSavedVariables(2, 531, 595, 0, true, 1, 400, 1000);
    chooseMap(5, state);
    EXPECT_EQ(state.choices.currentMap, 5);
    EXPECT_EQ(readFile("Files/Settings.txt"), "2\n531\n595\n5\n1\n1\n400\n1000\n");
}

TEST_F(ChooserChoices, UsunMnieDeletesTheNamedMapAndSavesTheSettings)
{
    setSavedVariables(1, 100, 100, 0, true, 1, 400, 1000);
    writeFile("Files/mapnames.txt", "a\nb\nc\n");
    for (const char* name : {"a", "b"}) {
        writeFile("Files/Names/" + std::string(name) + ".txt", "P 1 2\n");
        writeFile("Files/Maps/" + std::string(name) + ".png", "png");
    }
    deleteMapAndSaveChoices("b", state);
    EXPECT_FALSE(exists("Files/Names/b.txt"));
    EXPECT_FALSE(exists("Files/Maps/b.png"));
    EXPECT_TRUE(exists("Files/Maps/a.png"));
    EXPECT_EQ(readFile("Files/mapnames.txt"), "a\nc\n");
    EXPECT_EQ(readFile("Files/Settings.txt"), "1\n100\n100\n0\n1\n1\n400\n1000\n");
}

TEST_F(ChooserChoices, UsunMnieSavesNothingWhenTheCatalogueCannotBeRewritten)
{
    deleteMapAndSaveChoices("a", state);
    EXPECT_FALSE(exists("Files/Settings.txt"));
}

}  // namespace
