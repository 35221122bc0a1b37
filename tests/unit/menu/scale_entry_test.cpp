#include "menu/scale_entry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Key = sf::Keyboard::Key;

const sf::Vector2i window{300, 200};
const sf::Vector2i image{1000, 800};
const sf::Vector2i room{2560, 1570};

struct TypingCase {
    const char* what;
    int entryField;
    std::vector<Key> keys;
    const char* typedAfter;
    int entryFieldAfter;
    std::optional<sf::Vector2u> lastResize;
    friend void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.what; }
};

class ScaleEntryTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(ScaleEntryTyping, FollowsTheKeys)
{
    const TypingCase& c = GetParam();
    EntryField entryField = static_cast<EntryField>(c.entryField);
    std::string typed;
    std::optional<sf::Vector2u> lastResize;
    for (const Key key : c.keys)
        if (const std::optional<ScaleChange> change = typeIntoScaleEntry(key, entryField, typed, window, image, room))
            lastResize = change->size;
    EXPECT_EQ(typed, c.typedAfter);
    EXPECT_EQ(static_cast<int>(entryField), c.entryFieldAfter);
    EXPECT_EQ(lastResize, c.lastResize);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ScaleEntryTyping,
    ::testing::Values(
        TypingCase{"number row digits", 1, {Key::Num1, Key::Num2, Key::Num0, Key::Num9}, "1209", 1, std::nullopt},
        TypingCase{"keypad digits", 2, {Key::Numpad1, Key::Numpad5, Key::Numpad0, Key::Numpad9}, "1509", 2,
                   std::nullopt},
        TypingCase{"backspace removes the last digit", 3, {Key::Num4, Key::Num2, Key::BackSpace}, "4", 3, std::nullopt},
        TypingCase{"backspace on an empty entry", 3, {Key::BackSpace, Key::BackSpace}, "", 3, std::nullopt},
        TypingCase{"letters, space and others change nothing", 1,
                   {Key::Num5, Key::A, Key::Space, Key::Dash, Key::Add, Key::Escape, Key::Tab}, "5", 1,
                   std::nullopt},
        TypingCase{"a decimal point is kept, a second separator is not", 1,
                   {Key::Num5, Key::Num0, Key::Period, Key::Num5, Key::Comma, Key::Period}, "50.5", 1, std::nullopt},
        TypingCase{"a decimal comma is kept", 2, {Key::Num7, Key::Num5, Key::Comma, Key::Num5}, "75,5", 2,
                   std::nullopt},
        TypingCase{"50.5 in the both row", 3, {Key::Num5, Key::Num0, Key::Period, Key::Num5, Key::Return}, "", -1,
                   sf::Vector2u(505, 404)},
        TypingCase{"75,5 in the width row", 1, {Key::Num7, Key::Num5, Key::Comma, Key::Num5, Key::Return}, "", -1,
                   sf::Vector2u(755, 200)},
        TypingCase{"a separator counts as one of the seven characters", 1,
                   {Key::Num1, Key::Num2, Key::Period, Key::Num3, Key::Num4, Key::Num5, Key::Num6, Key::Num7,
                    Key::Num8},
                   "12.3456", 1, std::nullopt},
        TypingCase{"return in the width row", 1, {Key::Num5, Key::Num0, Key::Return}, "", -1, sf::Vector2u(500, 200)},
        TypingCase{"return in the height row", 2, {Key::Numpad1, Key::Numpad5, Key::Numpad0, Key::Return}, "", -1,
                   sf::Vector2u(300, 1200)},
        TypingCase{"return in the both row", 3, {Key::Num2, Key::Num5, Key::Return}, "", -1, sf::Vector2u(250, 200)},
        TypingCase{"return on an empty entry applies nothing and ends it", 2, {Key::Return}, "", -1, std::nullopt},
        TypingCase{"return after typing and erasing everything", 1, {Key::Num7, Key::BackSpace, Key::Return}, "", -1,
                   std::nullopt},
        TypingCase{"keys after return reach no entry", 1, {Key::Num5, Key::Return, Key::Num7, Key::Return}, "", -1,
                   sf::Vector2u(50, 200)},
        TypingCase{"digits after the seventh are dropped", 1,
                   {Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::Num5, Key::Num6, Key::Num7, Key::Num8, Key::Num9},
                   "1234567", 1, std::nullopt},
        TypingCase{"backspace at seven digits makes room again", 2,
                   {Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::Num5, Key::Num6, Key::Num7, Key::BackSpace,
                    Key::Numpad9, Key::Numpad8},
                   "1234569", 2, std::nullopt},
        TypingCase{"no scale entry has the field", -1, {Key::Num5, Key::Return}, "", -1, std::nullopt},
        TypingCase{"the hard quiz's answer has the field", 0, {Key::Num5, Key::Return}, "", 0, std::nullopt}));

struct LookCase {
    ScaledSides row;
    int entryField;
    const char* text;
    bool placeholder;
};

class ScaleEntryLooks : public ::testing::TestWithParam<LookCase> {};

TEST_P(ScaleEntryLooks, OnlyTheEntryWithTheFieldShowsTyping)
{
    const LookCase& c = GetParam();
    const ScaleEntryLook look = scaleEntryLook(c.row, static_cast<EntryField>(c.entryField), "42");
    EXPECT_EQ(look.text, c.text);
    EXPECT_EQ(look.placeholder, c.placeholder);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScaleEntryLooks,
                         ::testing::Values(LookCase{ScaledSides::Width, 1, "42", false},
                                           LookCase{ScaledSides::Height, 1, "Podaj skale", true},
                                           LookCase{ScaledSides::Height, 2, "42", false},
                                           LookCase{ScaledSides::Both, 3, "42", false},
                                           LookCase{ScaledSides::Both, 2, "Podaj skale", true},
                                           LookCase{ScaledSides::Width, -1, "Podaj skale", true},
                                           LookCase{ScaledSides::Width, 0, "Podaj skale", true}));

struct PressCase {
    std::optional<ScaledSides> boxHit;
    int entryFieldBefore;
    int entryFieldAfter;
};

class ScaleEntryPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(ScaleEntryPress, MovesTheFieldAndDropsWhatWasTyped)
{
    EntryField entryField = static_cast<EntryField>(GetParam().entryFieldBefore);
    std::string typed = "12";
    pressScaleEntries(GetParam().boxHit, entryField, typed);
    EXPECT_EQ(static_cast<int>(entryField), GetParam().entryFieldAfter);
    EXPECT_EQ(typed, "");
}

INSTANTIATE_TEST_SUITE_P(Presses, ScaleEntryPress,
                         ::testing::Values(PressCase{ScaledSides::Width, -1, 1}, PressCase{ScaledSides::Height, 1, 2},
                                           PressCase{ScaledSides::Both, 2, 3}, PressCase{ScaledSides::Width, 0, 1},
                                           PressCase{std::nullopt, 3, -1}, PressCase{std::nullopt, 0, -1}));

struct RefusalCase {
    const char* what;
    Key key;
    int entryField;
    const char* typed;
    sf::Vector2i image;
    bool refused;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }
};

class TypedScaleRefusal : public ::testing::TestWithParam<RefusalCase> {};

// A refused scale leaves the size as it is and is said in the menu window. The room is 2048 x 1536.
TEST_P(TypedScaleRefusal, OnlyReturnWithASideTheWindowCannotHave)
{
    const RefusalCase& c = GetParam();
    EntryField entryField = static_cast<EntryField>(c.entryField);
    std::string typed = c.typed;
    const std::optional<ScaleChange> change =
        typeIntoScaleEntry(c.key, entryField, typed, window, c.image, {2048, 1536});
    EXPECT_EQ(change && change->refused, c.refused);
    if (change && change->refused) {
        EXPECT_EQ(change->size, sf::Vector2u(window));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedScaleRefusal,
    ::testing::Values(RefusalCase{"zero percent", Key::Return, 1, "0", {800, 600}, true},
                      RefusalCase{"a side under one pixel", Key::Return, 2, "1", {800, 60}, true},
                      RefusalCase{"exactly the room's width", Key::Return, 1, "256", {800, 600}, false},
                      RefusalCase{"one pixel beyond the room's width", Key::Return, 1, "256.2", {800, 600}, true},
                      RefusalCase{"the height row looks at the height only", Key::Return, 2, "256", {800, 600}, false},
                      RefusalCase{"the both row refuses when one side does not fit", Key::Return, 3, "256",
                                  {800, 700}, true},
                      RefusalCase{"505 where 50.5 was meant", Key::Return, 3, "505", {1000, 300}, true},
                      RefusalCase{"50.5", Key::Return, 3, "50.5", {1000, 300}, false},
                      RefusalCase{"a number too large for an int", Key::Return, 1, "99999999999", {800, 600}, true},
                      RefusalCase{"an empty entry", Key::Return, 1, "", {800, 600}, false},
                      RefusalCase{"a lone separator", Key::Return, 1, ",", {800, 600}, false},
                      RefusalCase{"a digit key is no refusal yet", Key::Num0, 1, "0", {800, 600}, false},
                      RefusalCase{"no scale entry has the field", Key::Return, -1, "0", {800, 600}, false},
                      RefusalCase{"the hard quiz's answer has the field", Key::Return, 0, "0", {800, 600}, false}));

}  // namespace
