#include "editor/editor_state.h"
#include "menu/menu_events.h"
#include "quiz/hard_quiz.h"
#include "shared/name_keyboard.h"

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
    friend void PrintTo(const NameKeyCase& c, std::ostream* os) { *os << '"' << c.before << "\" key " << c.key; }
};

class NameKeyboard : public ::testing::TestWithParam<NameKeyCase> {};

TEST_P(NameKeyboard, AppliesTheKeyTable)
{
    std::string text = GetParam().before;
    EXPECT_EQ(applyNameKey(GetParam().key, GetParam().shift, GetParam().leftControl, text), GetParam().result);
    EXPECT_EQ(text, GetParam().after);
}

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
    for (const Press& press : presses)
        applyNameKey(press.key, press.shift, false, text);
    EXPECT_EQ(text, "Nowa_Huta");
}


// The hard quiz's answer and the editor's point names follow one rule for where Shift and Control come
// from: Shift when the keyboard holds either Shift or the key event recorded one; Control only when the
// keyboard holds the left one (the event's flag is set by the right one too).
struct ModifierCase {
    const char* what;
    const char* before;
    Key key;
    bool eventShift;
    bool eventControl;
    InputSnapshot keyboard;
    const char* after;
    friend void PrintTo(const ModifierCase& c, std::ostream* os) { *os << c.what; }
};

InputSnapshot holding(bool leftShift, bool rightShift, bool leftControl)
{
    InputSnapshot input;
    input.leftShift = leftShift;
    input.rightShift = rightShift;
    input.leftControl = leftControl;
    return input;
}

sf::Event keyPress(const ModifierCase& c)
{
    sf::Event event;
    event.type = sf::Event::KeyPressed;
    event.key = {c.key, false, c.eventControl, c.eventShift, false};
    return event;
}

std::string typedInHardQuiz(const ModifierCase& c)
{
    MapPoints points;
    points.names = {"Alfa"};
    points.xs = {10};
    points.ys = {10};
    QuizProgress quiz = makeQuizProgress(points);
    quiz.typedAnswer = c.before;
    EntryField entryField = EntryField::Answer;
    handleHardQuizEvent(quiz, entryField, keyPress(c), c.keyboard);
    return quiz.typedAnswer;
}

std::string typedInEditor(const ModifierCase& c)
{
    std::vector<EditorPoint> points{{{10, 10}, {10.f, 10.f}, "Alfa", EditorPointStatus::Editing}};
    EditorState state(points, {});
    state.selectedPoint = 0;
    state.nameBuffer = c.before;
    handleEditorEvent(state, keyPress(c), c.keyboard);
    return state.nameBuffer;
}

class NameKeysOnBothScreens : public ::testing::TestWithParam<ModifierCase> {};

TEST_P(NameKeysOnBothScreens, TakeShiftAndControlByOneRule)
{
    EXPECT_EQ(typedInHardQuiz(GetParam()), GetParam().after) << "hard quiz";
    EXPECT_EQ(typedInEditor(GetParam()), GetParam().after) << "editor";
}

INSTANTIATE_TEST_SUITE_P(
    Modifiers, NameKeysOnBothScreens,
    ::testing::Values(
        ModifierCase{"no modifier", "ab", Key::N, false, false, holding(false, false, false), "abn"},
        ModifierCase{"Shift released before the event is handled", "ab", Key::N, true, false,
                     holding(false, false, false), "abN"},
        ModifierCase{"left Shift held", "ab", Key::N, false, false, holding(true, false, false), "abN"},
        ModifierCase{"right Shift held", "ab", Key::Dash, false, false, holding(false, true, false), "ab_"},
        ModifierCase{"left Control with BackSpace clears", "abc", Key::BackSpace, false, true,
                     holding(false, false, true), ""},
        ModifierCase{"right Control with BackSpace removes one letter", "abc", Key::BackSpace, false, true,
                     holding(false, false, false), "ab"},
        ModifierCase{"Control does not stop a letter", "ab", Key::C, false, true, holding(false, false, true),
                     "abc"}));

struct ShortcutCase {
    const char* what;
    InputSnapshot keyboard;
    Key key;
    bool eventShift;
    bool eventControl;
    bool resets;
    friend void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.what; }
};

InputSnapshot withReturn(InputSnapshot input)
{
    input.returnKey = true;
    return input;
}

class DesignSizeShortcut : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(DesignSizeShortcut, NeedsLeftControlLeftShiftAndReturnInBothWindows)
{
    const ShortcutCase& c = GetParam();
    sf::Event event;
    event.type = sf::Event::KeyPressed;
    event.key = {c.key, false, c.eventControl, c.eventShift, false};
    EXPECT_EQ(isDesignSizeShortcut(event, c.keyboard), c.resets);

    std::vector<EditorPoint> points;
    EditorState editor(points, {});
    EXPECT_EQ(handleEditorEvent(editor, event, c.keyboard).resetWindowSize, c.resets) << "editor";

    QuizProgress quiz;
    EntryField entryField = EntryField::None;
    FrameFlags frame;
    MenuRun menu;
    SavedChoices choices;
    choices.menuShown = true;
    const WindowRequests requests = handleMenuWindowEvent({quiz, entryField, frame, menu, choices}, {},
                                                          MapWindowGeometry(), {1.f, 1.f}, event, c.keyboard);
    EXPECT_EQ(requests.restoreMenuDesignSize, c.resets) << "menu window";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DesignSizeShortcut,
    ::testing::Values(
        ShortcutCase{"left Control, left Shift, Return pressed", holding(true, false, true), Key::Return, true, true,
                     true},
        ShortcutCase{"left Control, left Shift, Return held", withReturn(holding(true, false, true)), Key::A, true,
                     true, true},
        ShortcutCase{"right Shift", holding(false, true, true), Key::Return, true, true, false},
        ShortcutCase{"right Control", holding(true, false, false), Key::Return, true, true, false},
        ShortcutCase{"no Return", holding(true, false, true), Key::A, true, true, false}));

// Polish letters come as the text the window system makes of a key: from a key of their own (the key
// press itself is no letter) or from AltGr with a letter key, whose press has typed the plain letter first.
// Either way the name gets the base letter once, in the hard quiz and in the editor alike.
struct TypedEvent {
    bool text;           // a TextEntered event, else a KeyPressed
    sf::Uint32 unicode;  // of the text
    Key key;             // of the key press
    bool shift;
};

TypedEvent pressOf(Key key, bool shift = false)
{
    return {false, 0, key, shift};
}

TypedEvent textOf(sf::Uint32 unicode)
{
    return {true, unicode, Key::Unknown, false};
}

struct TextCase {
    const char* what;
    std::vector<TypedEvent> events;
    const char* after;
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }
};

sf::Event eventOf(const TypedEvent& typed)
{
    sf::Event event;
    if (typed.text) {
        event.type = sf::Event::TextEntered;
        event.text.unicode = typed.unicode;
    } else {
        event.type = sf::Event::KeyPressed;
        event.key = {typed.key, false, false, typed.shift, false};
    }
    return event;
}

std::string textTypedInHardQuiz(const std::vector<TypedEvent>& events)
{
    MapPoints points;
    points.names = {"Alfa"};
    points.xs = {10};
    points.ys = {10};
    QuizProgress quiz = makeQuizProgress(points);
    EntryField entryField = EntryField::Answer;
    for (const TypedEvent& typed : events)
        handleHardQuizEvent(quiz, entryField, eventOf(typed), {});
    return quiz.typedAnswer;
}

std::string textTypedInEditor(const std::vector<TypedEvent>& events)
{
    std::vector<EditorPoint> points{{{10, 10}, {10.f, 10.f}, "Alfa", EditorPointStatus::Editing}};
    EditorState state(points, {});
    state.selectedPoint = 0;
    for (const TypedEvent& typed : events)
        handleEditorEvent(state, eventOf(typed), {});
    return state.nameBuffer;
}

std::vector<TypedEvent> ownKeysOf(const std::u32string& letters)
{
    std::vector<TypedEvent> events;
    for (char32_t letter : letters) {
        events.push_back(pressOf(Key::Unknown));
        events.push_back(textOf(letter));
    }
    return events;
}

class TypedText : public ::testing::TestWithParam<TextCase> {};

TEST_P(TypedText, GivesPolishLettersTheirBaseLetterOnBothScreens)
{
    EXPECT_EQ(textTypedInHardQuiz(GetParam().events), GetParam().after) << "hard quiz";
    EXPECT_EQ(textTypedInEditor(GetParam().events), GetParam().after) << "editor";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedText,
    ::testing::Values(
        TextCase{"every Polish letter from a key of its own", ownKeysOf(U"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"), "acelnoszzACELNOSZZ"},
        TextCase{"AltGr with A", {pressOf(Key::A), textOf(U'ą')}, "a"},
        TextCase{"AltGr with X types z-acute", {pressOf(Key::B), pressOf(Key::X), textOf(U'ź')}, "bz"},
        TextCase{"Shift and AltGr with L", {pressOf(Key::L, true), textOf(U'Ł')}, "L"},
        TextCase{"a plain letter's own text adds nothing", {pressOf(Key::L), textOf(U'l'), pressOf(Key::O)}, "lo"},
        TextCase{"a text without its key press", {pressOf(Key::O), textOf(U'o'), textOf(U'ó')}, "oo"},
        TextCase{"other letters with diacritics are not taken", {textOf(U'é'), textOf(U'ü'), textOf(U'ß')}, ""},
        TextCase{"Space and BackSpace keep their rules",
                 {pressOf(Key::Unknown), textOf(U'ł'), pressOf(Key::Space), textOf(U' '), pressOf(Key::BackSpace),
                  textOf(U'\b')},
                 "l"}));

}  // namespace
