/*
 * Plays the hard quiz, in which the target is marked on the map and its name is typed. Helpers
 * turn strings into key and text events, which go to the map window or the menu window and collect
 * in typedAnswer; Return compares that text with the target's name. A right answer empties the
 * text, a wrong one keeps it, adds a miss and starts the cross. entryField decides who gets the
 * keys, so tests set it to take them away from the answer. As in the easy quiz, nextFrame draws
 * the following target.
 */
#include "quiz_test_support.h"

#include "quiz/hard_quiz.h"
#include "quiz/mode_start.h"

#include <algorithm>
#include <cctype>

namespace {

using Key = sf::Keyboard::Key;

class HardQuiz : public QuizTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first so that nothing in it can override the mode chosen here.
        QuizTest::SetUp();
        choices.mode = Mode::HardQuiz;
    }

    // Types `text` (letters, "-" and "_") as key presses, holding Shift for capitals.
    void type(QuizProgress& quiz, const std::string& text)
    {
        // Characters without a branch, such as "_" and a space, are sent as the Space key. Letters
        // rely on the key codes running in order from A, so 'c' becomes Key::A + 2.
        for (char c : text) {
            InputSnapshot input;
            Key code = Key::Space;
            if (c >= 'a' && c <= 'z') {
                code = static_cast<Key>(Key::A + (c - 'a'));
            } else if (c >= 'A' && c <= 'Z') {
                code = static_cast<Key>(Key::A + (c - 'A'));
                input.leftShift = true;
            } else if (c == '-') {
                code = Key::Dash;
            }
            onMap(quiz, key(code), input);
        }
    }

    void enter(QuizProgress& quiz) { onMap(quiz, key(Key::Return)); }

    // Letters as a keyboard types them: a key press (a plain letter's own key, for other letters a key
    // that is no letter), then its text.
    void typeText(QuizProgress& quiz, const std::u32string& letters)
    {
        // A plain letter arrives twice, as key and as text, yet must be typed once.
        for (char32_t letter : letters) {
            const bool plain = letter >= U'a' && letter <= U'z';
            onMap(quiz, key(plain ? static_cast<Key>(Key::A + (letter - U'a')) : Key::Unknown));
            onMap(quiz, text(letter));
        }
    }

    static sf::Event text(sf::Uint32 unicode)
    {
        // sf::Event keeps its data in a union, so the type has to be set along with the text
        // member that belongs to it.
        sf::Event event;
        event.type = sf::Event::TextEntered;
        event.text.unicode = unicode;
        return event;
    }

    void answer(QuizProgress& quiz, const std::string& text)
    {
        // The typed letters are added to what is already in the answer; after a wrong answer the
        // old text has to be deleted first.
        type(quiz, text);
        enter(quiz);
    }
};

TEST_F(HardQuiz, FirstEventMarksTheTargetAndShowsTheInstruction)
{
    QuizProgress run = threePointQuiz();
    onMap(run, mouseMove());
    EXPECT_EQ(run.points[run.targetIndex].status, PointStatus::Marked);
    EXPECT_EQ(entryField, EntryField::Answer);
    EXPECT_EQ(run.promptText, "Podpisz zaznaczone\n");
    EXPECT_EQ(run.modeTitle, "Aktualny tryb: Quiz trudny");
}

TEST_F(HardQuiz, RightNameWithShiftForTheCapitalFindsThePointAndTheNextIsMarked)
{
    QuizProgress run = threePointQuiz();
    const int first = run.targetIndex;
    // The name's capital is typed with Shift held, and the prompt repeats the text below the
    // instruction as typed.
    type(run, run.points[first].name);
    EXPECT_EQ(run.promptText, "Podpisz zaznaczone\n" + run.points[first].name);
    enter(run);
    EXPECT_EQ(run.points[first].status, PointStatus::Found);
    EXPECT_EQ(run.typedAnswer, "");
    EXPECT_EQ(run.scoreText, "Punkty: 1/3\nPozostalo: 2");
    nextFrame(run);
    onMap(run, mouseMove());
    EXPECT_NE(run.targetIndex, first);
    EXPECT_EQ(run.points[run.targetIndex].status, PointStatus::Marked);
}

TEST_F(HardQuiz, NameInAnotherCaseCountsAndAWrongLetterDoesNot)
{
    QuizProgress run = threePointQuiz();
    std::string lower = run.points[run.targetIndex].name;
    // Lowers the first letter alone, for example "Alfa" to "alfa".
    lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    answer(run, lower + "x");
    EXPECT_EQ(run.missCount, 1);
    // Backspace takes off just the added "x". The empty answer below then submits the remaining
    // name, worth 1 / (1 + 1) after one miss.
    onMap(run, key(Key::BackSpace));
    answer(run, "");
    EXPECT_EQ(run.foundCount, 1);
    EXPECT_EQ(run.score, 0.5);
}

TEST_F(HardQuiz, WrongAnswersShowTheCrossKeepTheTextAndTheSecondShowsTheHint)
{
    QuizProgress run = threePointQuiz();
    const std::string name = run.points[run.targetIndex].name;
    answer(run, "Zeta");
    EXPECT_EQ(run.crossFrames, 30);
    EXPECT_EQ(run.typedAnswer, "Zeta");
    EXPECT_EQ(run.hintText, "");
    // Lowered by hand to show that another wrong answer starts the 30 frames anew instead of
    // letting the old count run out.
    run.crossFrames = 3;
    enter(run);
    EXPECT_EQ(run.crossFrames, 30);
    EXPECT_EQ(run.hintText, name);
    enter(run);
    EXPECT_EQ(run.hintText, name);

    // Control with Backspace clears the whole text, where Backspace alone removes one letter. The
    // lambda is called on the spot to build the snapshot with the key held.
    onMap(run, key(Key::BackSpace), [] {
        InputSnapshot input;
        input.leftControl = true;
        return input;
    }());
    EXPECT_EQ(run.typedAnswer, "");
    answer(run, name);
    // Three Returns on "Zeta" were three misses, so the point is worth 1 / (3 + 1).
    EXPECT_DOUBLE_EQ(run.score, 0.25);
}

TEST_F(HardQuiz, RightAnswerAfterTwoMissesIsWorthOneThird)
{
    QuizProgress run = threePointQuiz();
    const std::string name = run.points[run.targetIndex].name;
    answer(run, "x");
    // The wrong text stays in the entry, so a second Return submits "x" again and makes the second
    // miss.
    enter(run);
    onMap(run, key(Key::BackSpace));
    answer(run, name);
    EXPECT_EQ(run.scoreText, "Punkty: 0.333333/3\nPozostalo: 2");
}

TEST_F(HardQuiz, KeysGoToTheAnswerOnlyWhileItHoldsTheEntry)
{
    QuizProgress run = threePointQuiz();
    // While another entry has the keys, map-window events must not take them away from it.
    entryField = EntryField::HeightScale;  // a scale entry of the menu window
    type(run, "abc");
    EXPECT_EQ(run.typedAnswer, "");
    entryField = EntryField::None;
    // With no owner, the next event hands the entry to the answer, and letters arrive again.
    onMap(run, mouseMove());
    type(run, "abc");
    EXPECT_EQ(run.typedAnswer, "abc");
}

// Presses anywhere on the map, under the menu's restart button too, change nothing in the hard quiz.
TEST_F(HardQuiz, PressesDoNothing)
{
    QuizProgress run = threePointQuiz();
    // One find and some typed text give the presses a state they could spoil, be it the count, the
    // target or the prompt.
    answer(run, run.points[run.targetIndex].name);
    type(run, "ab");
    nextFrame(run);
    onMap(run, mouseMove());
    const QuizProgress before = run;
    clickPoint(run, otherThanTarget(run));
    clickPoint(run, run.targetIndex);
    clickMapAt(run, 200, 200);  // under the restart button
    EXPECT_EQ(pointStatuses(run), pointStatuses(before));
    EXPECT_EQ(run.foundCount, 1);
    EXPECT_EQ(run.targetIndex, before.targetIndex);
    EXPECT_EQ(run.missCount, 0);
    EXPECT_EQ(run.promptText, "Podpisz zaznaczone\nab");
}

TEST_F(HardQuiz, NameEnteredAgainAfterTheEndCountsNothing)
{
    QuizProgress run = threePointQuiz();
    std::string last;
    for (int point = 0; point < 3; ++point) {
        last = run.points[run.targetIndex].name;
        answer(run, last);
        nextFrame(run);
    }
    ASSERT_TRUE(quizComplete(run));
    // The last name would be right and "Zeta" wrong, but after the end neither may score or start
    // the cross.
    answer(run, last);
    answer(run, "Zeta");
    nextFrame(run);
    EXPECT_EQ(run.foundCount, 3);
    EXPECT_EQ(run.score, 3.0);
    EXPECT_EQ(run.crossFrames, 0);
    EXPECT_EQ(run.promptText, endText("100"));
}

TEST_F(HardQuiz, TwoReturnsInOneFrameCountTheAnswerOnce)
{
    QuizProgress run = threePointQuiz();
    const std::string name = run.points[run.targetIndex].name;
    answer(run, name);
    // The target is still the found point until the next frame, so the same name arrives a second
    // time. It must count neither as a find nor as a miss.
    answer(run, name);
    EXPECT_EQ(run.foundCount, 1);
    EXPECT_EQ(run.missCount, 0);
    EXPECT_EQ(run.crossFrames, 0);
}

TEST_F(HardQuiz, ModeSwitchesKeepTheTypedText)
{
    QuizProgress run = threePointQuiz();
    type(run, "Ab");
    startMode(run, choices.mode, entryField, Mode::EasyQuiz);
    startMode(run, choices.mode, entryField, Mode::HardQuiz);
    // Starting the mode shows the bare instruction; the kept text comes back into the prompt with
    // the next event.
    EXPECT_EQ(run.promptText, "Podpisz zaznaczone\n");
    onMap(run, mouseMove());
    EXPECT_EQ(run.promptText, "Podpisz zaznaczone\nAb");
}

TEST_F(HardQuiz, PolishLettersAnyCaseAndSpacesCountForTheNameAndTheHintShowsSpaces)
{
    QuizProgress run = quizOn({{"Lodz", 400, 300}, {"Zielona_Gora", 500, 300}});
    askFor(run, 0);
    // The accented letters come as text events and are stored as their plain counterparts, and "d"
    // comes both ways but appears once, giving "lodz".
    typeText(run, U"łódź");
    EXPECT_EQ(run.typedAnswer, "lodz");
    enter(run);
    EXPECT_EQ(run.foundCount, 1);
    EXPECT_EQ(run.score, 1.0);
    nextFrame(run);
    // Lodz is found, so the draw has one open point left and the index is certain.
    ASSERT_EQ(run.targetIndex, 1);
    // Two Returns on the same wrong text bring up the hint, which shows the underscore as a space.
    answer(run, "x");
    enter(run);
    EXPECT_EQ(run.hintText, "Zielona Gora");
    onMap(run, key(Key::BackSpace));
    answer(run, "ZIELONA GORA");
    EXPECT_EQ(run.foundCount, 2);
}

TEST_F(HardQuiz, TheMarkAndTheInstructionFollowTheTargetInTheSameTick)
{
    QuizProgress run = threePointQuiz();
    // Leaves the hard quiz first, so that the call below is a real switch of mode.
    choices.mode = Mode::EasyQuiz;
    startMode(run, choices.mode, entryField, Mode::HardQuiz);
    nextFrame(run);
    EXPECT_EQ(run.points[run.targetIndex].status, PointStatus::Marked) << "marked before any map-window event";
    EXPECT_EQ(run.promptText, "Podpisz zaznaczone\n");
    const int first = run.targetIndex;
    answer(run, run.points[first].name);
    nextFrame(run);
    ASSERT_NE(run.targetIndex, first);
    EXPECT_EQ(run.points[run.targetIndex].status, PointStatus::Marked);
    skipTarget(run);
    nextFrame(run);
    EXPECT_EQ(run.points[run.targetIndex].status, PointStatus::Marked) << "the point after a skip";
    const std::vector<PointStatus> statuses = pointStatuses(run);
    // The skipped point must lose its mark; otherwise two points would look like the one to name.
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), PointStatus::Marked), 1);
}

TEST_F(HardQuiz, KeysTypedInTheMenuWindowReachTheAnswerUnlessAScaleEntryHasThem)
{
    QuizProgress run = threePointQuiz();
    choices.mode = Mode::EasyQuiz;
    choices.menuShown = true;
    onMenu(run, key(Key::A));
    EXPECT_EQ(run.typedAnswer, "") << "no answer is typed in the easy quiz";

    // The mode is changed as the pupil would do it, by a press on the menu's button, and the menu
    // keeps receiving the keys after that.
    onMenu(run, press(), inside(menuLayout().hardButton));
    ASSERT_EQ(choices.mode, Mode::HardQuiz);
    nextFrame(run);
    onMenu(run, key(Key::B));
    // A letter outside the plain alphabet comes as an unknown key followed by its text, and "ł" is
    // stored as "l".
    onMenu(run, key(Key::Unknown));
    onMenu(run, text(U'ł'));
    EXPECT_EQ(run.typedAnswer, "bl");
    EXPECT_EQ(entryField, EntryField::Answer);
    EXPECT_EQ(run.promptText, "Podpisz zaznaczone\nbl");

    InputSnapshot leftControl;
    leftControl.leftControl = true;
    onMenu(run, key(Key::BackSpace), leftControl);
    // Sends the name without Shift, each letter lowered before it is turned into a key: 'A'
    // becomes 'a', which is Key::A + 0.
    for (char letter : run.points[run.targetIndex].name)
        onMenu(run, key(static_cast<Key>(Key::A + (std::tolower(letter) - 'a'))));
    onMenu(run, key(Key::Return));
    EXPECT_EQ(run.foundCount, 1);

    // The answer had the keys until now. Giving them to a scale entry must stick, even though the
    // hard quiz is running.
    entryField = EntryField::WidthScale;
    onMenu(run, key(Key::C));
    EXPECT_EQ(run.typedAnswer, "") << "the scale entry has the keys";
    EXPECT_EQ(entryField, EntryField::WidthScale);
}

TEST_F(HardQuiz, AReturnInTheTickOfASkipCountsNothing)
{
    QuizProgress run = threePointQuiz();
    // Settles the first target before the skip, so the skip is the one change in the tick that
    // follows.
    nextFrame(run);
    skipTarget(run);
    // The name of the new target is right, but Return in the skip's tick is ignored and leaves the
    // letters in place.
    answer(run, run.points[run.targetIndex].name);
    EXPECT_EQ(run.foundCount, 0);
    EXPECT_EQ(run.missCount, 0);
    nextFrame(run);
    enter(run);
    EXPECT_EQ(run.foundCount, 1) << "the text stays and counts once the new point is marked";
}

}  // namespace
