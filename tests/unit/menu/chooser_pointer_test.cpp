#include "menu/chooser_pointer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Frame {
    bool leftHeld;
    bool menuShown;
    bool menuFocused;
    bool expectMayAct;
    bool dialogOpen = false;
};

struct GateCase {
    const char* what;
    std::vector<Frame> frames;
    friend void PrintTo(const GateCase& c, std::ostream* os) { *os << c.what; }
};

class ChooserGuards : public ::testing::TestWithParam<GateCase> {};

TEST_P(ChooserGuards, OpenOnlyForAShownFocusedMenuAfterTheButtonWasUp)
{
    ChooserGate gate;
    int frameNumber = 0;
    for (const Frame& frame : GetParam().frames) {
        InputSnapshot input;
        input.leftButton = frame.leftHeld;
        input.hasFocus = frame.menuFocused;
        const ChooserPointer pointer = chooserPointer(gate, input, {1.f, 1.f}, frame.menuShown, frame.dialogOpen);
        EXPECT_EQ(pointer.widgetsMayAct, frame.expectMayAct) << "frame " << frameNumber;
        EXPECT_EQ(pointer.leftHeld, frame.leftHeld) << "frame " << frameNumber;
        ++frameNumber;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ChooserGuards,
    ::testing::Values(
        GateCase{"a press held from the run before waits for a release",
                 {{true, true, true, false}, {true, true, true, false}, {false, true, true, true},
                  {true, true, true, true}}},
        GateCase{"a run starting with the button up may act at once",
                 {{false, true, true, true}, {true, true, true, true}}},
        GateCase{"a release seen while the menu is hidden counts",
                 {{true, false, false, false}, {false, false, false, false}, {true, true, true, true}}},
        GateCase{"a hidden menu never acts", {{false, false, true, false}, {true, false, true, false}}},
        GateCase{"a menu without the focus never acts", {{false, true, false, false}, {true, true, false, false}}},
        GateCase{"losing the focus closes the guard again", {{false, true, true, true}, {true, true, false, false}}},
        GateCase{"nothing acts while the file dialog is open, with the button up or held",
                 {{false, true, true, false, true}, {true, true, true, false, true}, {false, true, true, false, true}}},
        GateCase{"a press held as the dialog ends waits for a release",
                 {{false, true, true, false, true}, {true, true, true, false, true}, {true, true, true, false},
                  {false, true, true, true}, {true, true, true, true}}},
        GateCase{"after the dialog the button seen up opens the guard",
                 {{true, true, true, false, true}, {false, true, true, true}, {true, true, true, true}}}));

TEST(ChooserPointerPosition, MapsWindowPixelsIntoDesignCoordinates)
{
    ChooserGate gate;
    InputSnapshot input;
    input.mouse = {6, 7};
    EXPECT_EQ(chooserPointer(gate, input, {0.5f, 0.5f}, true, false).designPoint, sf::Vector2f(12, 14));
    input.mouse = {400, 500};
    EXPECT_EQ(chooserPointer(gate, input, {2.f, 1.25f}, true, false).designPoint, sf::Vector2f(200, 400));
}

}  // namespace
