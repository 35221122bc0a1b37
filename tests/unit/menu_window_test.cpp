/*
 * Checks how window events drive the menu: the toggle in the map window, the menu's own close
 * button, the chooser page, docking beside the map window and the ways to end the run. Events go
 * in through onMap or onMenu. The outcome comes back partly as WindowRequests and partly as
 * changes to the run and to state outside it, such as shown, tryb and tryb_menu. The menu starts
 * hidden, so a test that wants its buttons to react sets shown first.
 */
#include "quiz_test_support.h"

#include "menu/menu_events.h"
#include "menu/menu_visibility.h"
#include "quiz/quiz_texts.h"

namespace {

class MenuWindow : public QuizTest {
protected:
    static WindowRequests onMenu(QuizRun& run, const sf::Event& event, const InputSnapshot& input = {})
    {
        return handleMenuWindowEvent(run, layout(), event, input);
    }

    static InputSnapshot keys(bool leftControl, bool leftShift, bool returnKey)
    {
        InputSnapshot input;
        input.leftControl = leftControl;
        input.leftShift = leftShift;
        input.returnKey = returnKey;
        return input;
    }
};

TEST_F(MenuWindow, ToggleInTheMapWindowShowsAndHidesTheMenu)
{
    QuizRun run = threePointQuiz();
    WindowRequests requests = onMap(run, press(), inside(layout().menuToggleHidden));
    EXPECT_EQ(requests.menuChange, MenuWindowChange::Show);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(run.menuToggledThisFrame);
    EXPECT_STREQ(menuToggleLabel(shown), "Ukryj menu");

    // Cleared by hand so that the check after the second press proves that hiding sets the flag
    // again. The toggle also moves: it has one rectangle while the menu is hidden and another
    // while it is shown.
    run.menuToggledThisFrame = false;
    requests = onMap(run, press(sf::Mouse::Right), inside(layout().menuToggleShown));
    EXPECT_EQ(requests.menuChange, MenuWindowChange::Hide);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(run.menuToggledThisFrame);
}

TEST_F(MenuWindow, ToggleWaitsForTheCooldown)
{
    QuizRun run = threePointQuiz();
    run.clickCooldown = 3;
    EXPECT_EQ(onMap(run, press(), inside(layout().menuToggleHidden)).menuChange, MenuWindowChange::None);
    EXPECT_FALSE(shown);
}

TEST_F(MenuWindow, ToggleIsHitInMapImagePixelsWhateverTheScale)
{
    QuizRun run = threePointQuiz();
    scalex = scaley = 0.5f;
    EXPECT_EQ(onMap(run, press(), mouseAt(360, 10)).menuChange, MenuWindowChange::Show);
}

TEST_F(MenuWindow, CloseButtonOnlyHidesTheMenu)
{
    QuizRun run = threePointQuiz();
    shown = true;
    const WindowRequests requests = onMenu(run, closed());
    // HideOnClose is a value of its own, so the receiver of the request can tell a closed menu
    // from one hidden with the toggle.
    EXPECT_EQ(requests.menuChange, MenuWindowChange::HideOnClose);
    EXPECT_FALSE(requests.closeWindows);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(run.menuToggledThisFrame);
}

TEST_F(MenuWindow, HiddenMenuIgnoresEverythingButItsCloseButton)
{
    QuizRun run = threePointQuiz();
    onMenu(run, press(), inside(layout().learnButton));
    EXPECT_EQ(tryb, 1);
    // With the menu shown, this same key and snapshot do restore the design size, as the next test
    // shows; here only the hidden state stops them.
    EXPECT_FALSE(onMenu(run, key(sf::Keyboard::Return), keys(true, true, true)).restoreMenuDesignSize);
}

TEST_F(MenuWindow, DesignSizeShortcutNeedsTheLeftControlAndShift)
{
    struct Case {
        InputSnapshot input;
        bool restores;
    };
    // The right Shift has to be set separately, since keys() covers only the left-hand keys and
    // Return.
    InputSnapshot rightHand = keys(false, false, true);
    rightHand.rightShift = true;
    const Case cases[] = {{keys(true, true, true), true},
                          {keys(true, true, false), true},  // the key pressed is Return itself
                          {keys(true, false, true), false},
                          {keys(false, true, true), false},
                          {rightHand, false}};
    for (const Case& c : cases) {
        QuizRun run = threePointQuiz();
        shown = true;
        // Any width other than the design width of 400 would do; it makes a restore visible and
        // shows that a refused shortcut leaves the size alone.
        imgsizex1 = 500;
        const WindowRequests requests = onMenu(run, key(sf::Keyboard::Return), c.input);
        EXPECT_EQ(requests.restoreMenuDesignSize, c.restores);
        EXPECT_EQ(imgsizex1, c.restores ? 400 : 500);
    }
}

TEST_F(MenuWindow, ChooserLinkOpensTheChooserAndThePressGoesOnThroughTheControls)
{
    QuizRun run = threePointQuiz();
    shown = true;
    // Set beforehand to show that the press does not stop at the link: it goes on to the control
    // buttons, hits none of them and so clears the flag.
    run.menuButtonHit = true;
    onMenu(run, press(), inside(layout().chooserLink));
    EXPECT_EQ(tryb_menu, 1);
    EXPECT_EQ(run.chooserCooldown, 20);
    EXPECT_FALSE(run.menuButtonHit);
}

TEST_F(MenuWindow, OnTheChooserPageOnlyTheBackLinkReacts)
{
    QuizRun run = threePointQuiz();
    shown = true;
    tryb_menu = 1;
    onMenu(run, press(), inside(layout().learnButton));
    EXPECT_EQ(tryb, 1);
    // Moving over the link is not enough; the page is left only by the press that follows.
    onMenu(run, mouseMove(), inside(layout().backLink));
    EXPECT_EQ(tryb_menu, 1);
    onMenu(run, press(), inside(layout().backLink));
    EXPECT_EQ(tryb_menu, 0);
    EXPECT_EQ(tryb, 1) << "the press that left the page does nothing else";
}

TEST_F(MenuWindow, AnyPageNumberButZeroIgnoresPressesButTheBackLink)
{
    QuizRun run = threePointQuiz();
    shown = true;
    tryb_menu = 7;
    // On the controls page a press on skip sets menuButtonHit, so a flag that stays false shows
    // that the press never reached the buttons.
    onMenu(run, press(), inside(layout().skipButton));
    EXPECT_FALSE(run.menuButtonHit);
    onMenu(run, press(), inside(layout().backLink));
    EXPECT_EQ(tryb_menu, 0);
}

TEST_F(MenuWindow, MenuPressesAreMappedThroughTheMenuWindowsScale)
{
    QuizRun run = threePointQuiz();
    shown = true;
    scalex1 = scaley1 = 0.5f;
    const sf::FloatRect learn = layout().learnButton;
    // The position is in window pixels, half of the layout's at this scale. With a left edge at
    // 100, the point 10 pixels inside is 110, the mouse is at 55, and 55 / 0.5 gives 110 again.
    onMenu(run, press(), mouseAt((learn.left + 10) / 2, (learn.top + 10) / 2));
    EXPECT_EQ(tryb, 2);
}

TEST_F(MenuWindow, DocksWhileShownAndNoButtonWasHitLast)
{
    QuizRun run = threePointQuiz();
    EXPECT_FALSE(menuDocks(run));
    shown = true;
    EXPECT_TRUE(menuDocks(run));
    run.menuButtonHit = true;
    EXPECT_FALSE(menuDocks(run));
}

TEST_F(MenuWindow, DockedPositionStandsBesideTheMapWindowsRightEdge)
{
    struct Case {
        sf::Vector2i frame;
        sf::Vector2i client;
        int width;
        sf::Vector2i expected;
    };
    // The border is the client's x minus the frame's and counts on both sides. In the last row
    // that is 108 - 100 = 8, so x = 100 + 640 + 2 * 8 = 756. The y is the frame's own 50, so the
    // title bar does not shift the menu.
    const Case cases[] = {
        {{0, 0}, {0, 0}, 300, {300, 0}},             // no window manager
        {{100, 50}, {100, 50}, 640, {740, 50}},
        {{100, 50}, {108, 81}, 640, {756, 50}},      // 8-pixel borders, 31-pixel title bar
    };
    for (const Case& c : cases)
        EXPECT_EQ(dockedMenuPosition(c.frame, c.client, c.width), c.expected);
}

TEST_F(MenuWindow, EscapeOrCloseInTheMapWindowEndsTheRun)
{
    struct Case {
        const char* what;
        sf::Event event;
        bool escapeHeld;
        bool ends;
    };
    // Escape counts in two ways: as the key event itself, even when the snapshot does not show it
    // held, and as a held key noticed during another event such as a mouse move.
    const Case cases[] = {
        {"close button", closed(), false, true},
        {"Escape pressed", key(sf::Keyboard::Escape), false, true},
        {"mouse move with Escape held", mouseMove(), true, true},
        {"press with Escape held", press(), true, true},
        {"another key", key(sf::Keyboard::A), false, false},
        {"mouse move", mouseMove(), false, false},
    };
    for (const Case& c : cases) {
        QuizRun run = threePointQuiz();
        InputSnapshot input;
        input.escape = c.escapeHeld;
        EXPECT_EQ(onMap(run, c.event, input).closeWindows, c.ends) << c.what;
    }
}

TEST_F(MenuWindow, EscapeInTheMenuWindowDoesNothing)
{
    QuizRun run = threePointQuiz();
    shown = true;
    InputSnapshot input;
    // Both forms of Escape that end the run from the map window are given at once, and neither
    // works here.
    input.escape = true;
    EXPECT_FALSE(onMenu(run, key(sf::Keyboard::Escape), input).closeWindows);
}

TEST_F(MenuWindow, NoModeActsOnTheMapWindowOutsideModesOneToThree)
{
    tryb = 0;
    QuizRun run = threePointQuiz();
    // Clicks the very point the run is asking for, the click that would be expected to raise
    // foundCount if a mode were acting.
    clickPoint(run, run.targetIndex);
    onMap(run, mouseMove());
    EXPECT_EQ(run.foundCount, 0);
    EXPECT_EQ(run.promptText, "");
    EXPECT_EQ(run.modeTitle, "Aktualny tryb: Quiz latwy");
}

}  // namespace
