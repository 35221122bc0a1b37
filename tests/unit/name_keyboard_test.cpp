/*
 * Checks how one key press edits the name being typed. A table gives applyNameKey a text, a key
 * and the modifiers, then compares both the returned result and the text, which is edited in
 * place. A separate test types a whole name key by key.
 */
#include "quiz/name_keyboard.h"

#include <gtest/gtest.h>

namespace {

using Key = sf::Keyboard::Key;

struct NameKeyCase {
    const char* before;
    Key key;
    bool shift;
    bool leftControl;
    const char* after;
    NameKeyResult result;
    // GoogleTest finds this friend through the argument's type and uses it to print the row when
    // it fails, instead of the raw bytes of the struct.
    friend void PrintTo(const NameKeyCase& c, std::ostream* os) { *os << '"' << c.before << "\" key " << c.key; }
};

class NameKeyboard : public ::testing::TestWithParam<NameKeyCase> {};

TEST_P(NameKeyboard, AppliesTheKeyTable)
{
    std::string text = GetParam().before;
    EXPECT_EQ(applyNameKey(GetParam().key, GetParam().shift, GetParam().leftControl, text), GetParam().result);
    EXPECT_EQ(text, GetParam().after);
}

// Space gives an underscore with or without Shift, just as Shift and Dash do. Control turns
// BackSpace into clearing the whole text but does not stop a letter, and BackSpace on an empty
// text still counts as Edited. Return and the ignored keys leave the text as it was.
INSTANTIATE_TEST_SUITE_P(
    Keys, NameKeyboard,
    ::testing::Values(NameKeyCase{"", Key::A, false, false, "a", NameKeyResult::Edited},
                      NameKeyCase{"", Key::A, true, false, "A", NameKeyResult::Edited},
                      NameKeyCase{"ab", Key::Z, false, false, "abz", NameKeyResult::Edited},
                      NameKeyCase{"ab", Key::Z, true, true, "abZ", NameKeyResult::Edited},
                      NameKeyCase{"x", Key::Dash, false, false, "x-", NameKeyResult::Edited},
                      NameKeyCase{"x", Key::Dash, true, false, "x_", NameKeyResult::Edited},
                      NameKeyCase{"x", Key::Space, false, false, "x_", NameKeyResult::Edited},
                      NameKeyCase{"x", Key::Space, true, false, "x_", NameKeyResult::Edited},
                      NameKeyCase{"abc", Key::BackSpace, false, false, "ab", NameKeyResult::Edited},
                      NameKeyCase{"abc", Key::BackSpace, false, true, "", NameKeyResult::Edited},
                      NameKeyCase{"", Key::BackSpace, false, false, "", NameKeyResult::Edited},
                      NameKeyCase{"abc", Key::Return, false, false, "abc", NameKeyResult::Enter},
                      NameKeyCase{"abc", Key::Num1, false, false, "abc", NameKeyResult::Ignored},
                      NameKeyCase{"abc", Key::Numpad5, false, false, "abc", NameKeyResult::Ignored},
                      NameKeyCase{"abc", Key::Period, true, false, "abc", NameKeyResult::Ignored},
                      NameKeyCase{"abc", Key::Delete, false, false, "abc", NameKeyResult::Ignored}));

TEST(NameKeyboardSequence, TypesNowaHutaWithShiftForCapitals)
{
    struct Press {
        Key key;
        bool shift;
    };
    const Press presses[] = {{Key::N, true}, {Key::O, false}, {Key::W, false}, {Key::A, false}, {Key::Space, false},
                             {Key::H, true}, {Key::U, false}, {Key::T, false}, {Key::A, false}};
    std::string text;
    // Shift belongs to each press and does not carry over to the next. The first five presses
    // build "Nowa_", the last four add "Huta".
    for (const Press& press : presses)
        applyNameKey(press.key, press.shift, false, text);
    EXPECT_EQ(text, "Nowa_Huta");
}

}  // namespace
