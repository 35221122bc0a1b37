#include "quiz_test_support.h"

#include "menu/menu_docking.h"
#include "menu/menu_events.h"
#include "quiz/quiz_texts.h"

namespace {

class MenuWindow : public QuizTest {
protected:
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
    QuizProgress run = threePointQuiz();
    WindowRequests requests = onMap(run, press(), inside(mapLayout().menuToggleHidden));
    EXPECT_EQ(requests.menuChange, MenuWindowChange::Show);
    EXPECT_TRUE(choices.menuShown);
    EXPECT_TRUE(frame.menuToggledThisFrame);
    EXPECT_STREQ(menuToggleLabel(choices.menuShown), "Ukryj menu");

    frame.menuToggledThisFrame = false;
    requests = onMap(run, press(sf::Mouse::Right), inside(mapLayout().menuToggleShown));
    EXPECT_EQ(requests.menuChange, MenuWindowChange::Hide);
    EXPECT_FALSE(choices.menuShown);
    EXPECT_TRUE(frame.menuToggledThisFrame);
}

TEST_F(MenuWindow, ToggleWaitsForTheCooldown)
{
    QuizProgress run = threePointQuiz();
    run.clickCooldown = 3;
    EXPECT_EQ(onMap(run, press(), inside(mapLayout().menuToggleHidden)).menuChange, MenuWindowChange::None);
    EXPECT_FALSE(choices.menuShown);
}

TEST_F(MenuWindow, ToggleIsHitInMapImagePixelsWhateverTheScale)
{
    QuizProgress run = threePointQuiz();
    map.scale.x = map.scale.y = 0.5f;
    EXPECT_EQ(onMap(run, press(), mouseAt(360, 10)).menuChange, MenuWindowChange::Show);
}

TEST_F(MenuWindow, CloseButtonOnlyHidesTheMenu)
{
    QuizProgress run = threePointQuiz();
    choices.menuShown = true;
    const WindowRequests requests = onMenu(run, closed());
    EXPECT_EQ(requests.menuChange, MenuWindowChange::HideOnClose);
    EXPECT_FALSE(requests.closeWindows);
    EXPECT_FALSE(choices.menuShown);
    EXPECT_TRUE(frame.menuToggledThisFrame);
}

TEST_F(MenuWindow, HiddenMenuIgnoresEverythingButItsCloseButton)
{
    QuizProgress run = threePointQuiz();
    onMenu(run, press(), inside(menuLayout().learnButton));
    EXPECT_EQ(choices.mode, Mode::EasyQuiz);
    EXPECT_FALSE(onMenu(run, key(sf::Keyboard::Return), keys(true, true, true)).restoreMenuDesignSize);
}

TEST_F(MenuWindow, DesignSizeShortcutNeedsTheLeftControlAndShift)
{
    struct Case {
        InputSnapshot input;
        bool restores;
    };
    InputSnapshot rightHand = keys(false, false, true);
    rightHand.rightShift = true;
    const Case cases[] = {{keys(true, true, true), true},
                          {keys(true, true, false), true},  // the key pressed is Return itself
                          {keys(true, false, true), false},
                          {keys(false, true, true), false},
                          {rightHand, false}};
    for (const Case& c : cases) {
        QuizProgress run = threePointQuiz();
        choices.menuShown = true;
        const WindowRequests requests = onMenu(run, key(sf::Keyboard::Return), c.input);
        EXPECT_EQ(requests.restoreMenuDesignSize, c.restores);
    }
}

TEST_F(MenuWindow, ChooserLinkOpensTheChooserAndThePressGoesOnThroughTheControls)
{
    QuizProgress run = threePointQuiz();
    choices.menuShown = true;
    menuRun.menuButtonHit = true;
    onMenu(run, press(), inside(menuLayout().chooserLink));
    EXPECT_EQ(choices.menuPage, MenuPage::Chooser);
    EXPECT_EQ(menuRun.chooserCooldown, 20);
    EXPECT_FALSE(menuRun.menuButtonHit);
}

TEST_F(MenuWindow, OnTheChooserPageOnlyTheBackLinkReacts)
{
    QuizProgress run = threePointQuiz();
    choices.menuShown = true;
    choices.menuPage = MenuPage::Chooser;
    onMenu(run, press(), inside(menuLayout().learnButton));
    EXPECT_EQ(choices.mode, Mode::EasyQuiz);
    onMenu(run, mouseMove(), inside(menuLayout().backLink));
    EXPECT_EQ(choices.menuPage, MenuPage::Chooser);
    onMenu(run, press(), inside(menuLayout().backLink));
    EXPECT_EQ(choices.menuPage, MenuPage::Controls);
    EXPECT_EQ(choices.mode, Mode::EasyQuiz) << "the press that left the page does nothing else";
}

TEST_F(MenuWindow, OnTheChooserPageTheKeysAndTheWheelOverTheRowsScrollThem)
{
    QuizProgress run = threePointQuiz();
    choices.menuShown = true;
    choices.menuPage = MenuPage::Chooser;
    menuRun.chooserScroll = {60, 27, 0};
    menuScale.x = menuScale.y = 0.5f;
    const auto wheel = [](float delta, int x, int y) {
        sf::Event event;
        event.type = sf::Event::MouseWheelScrolled;
        event.mouseWheelScroll = {sf::Mouse::VerticalWheel, delta, x, y};
        return event;
    };
    const struct {
        const char* what;
        sf::Event event;
        int firstRow;
    } steps[] = {
        {"Down", key(sf::Keyboard::Down), 1},
        {"Page Down", key(sf::Keyboard::PageDown), 28},
        {"a wheel notch towards the user over the rows", wheel(-1, 100, 300), 31},
        {"a notch over Powrot, in window pixels", wheel(1, 20, 485), 31},
        {"a notch away from the user", wheel(1, 100, 300), 28},
        {"End", key(sf::Keyboard::End), 33},
        {"Home", key(sf::Keyboard::Home), 0},
    };
    for (const auto& step : steps) {
        onMenu(run, step.event);
        EXPECT_EQ(menuRun.chooserScroll.firstRow, step.firstRow) << step.what;
    }
    sf::Event sideways = wheel(-1, 100, 300);
    sideways.mouseWheelScroll.wheel = sf::Mouse::HorizontalWheel;
    onMenu(run, sideways);
    EXPECT_EQ(menuRun.chooserScroll.firstRow, 0) << "the horizontal wheel";
    for (const MenuPage page : {MenuPage::Controls, MenuPage{7}}) {
        choices.menuPage = page;
        onMenu(run, key(sf::Keyboard::End));
        onMenu(run, wheel(-1, 100, 300));
        EXPECT_EQ(menuRun.chooserScroll.firstRow, 0) << "page " << static_cast<int>(page);
    }
}

TEST_F(MenuWindow, OpeningTheChooserBringsTheCurrentMapIntoView)
{
    QuizProgress run = threePointQuiz();
    choices.menuShown = true;
    choices.currentMap = 3;
    menuRun.currentMapLine = 45;
    menuRun.chooserScroll = {60, 27, 0};
    onMenu(run, press(), inside(menuLayout().chooserLink));
    EXPECT_EQ(menuRun.chooserScroll.firstRow, 19);
}

TEST_F(MenuWindow, AnyPageNumberButZeroIgnoresPressesButTheBackLink)
{
    QuizProgress run = threePointQuiz();
    choices.menuShown = true;
    choices.menuPage = MenuPage{7};
    onMenu(run, press(), inside(menuLayout().skipButton));
    EXPECT_FALSE(menuRun.menuButtonHit);
    onMenu(run, press(), inside(menuLayout().backLink));
    EXPECT_EQ(choices.menuPage, MenuPage::Controls);
}

TEST_F(MenuWindow, MenuPressesAreMappedThroughTheMenuWindowsScale)
{
    QuizProgress run = threePointQuiz();
    choices.menuShown = true;
    menuScale.x = menuScale.y = 0.5f;
    const sf::FloatRect learn = menuLayout().learnButton;
    onMenu(run, press(), mouseAt((learn.left + 10) / 2, (learn.top + 10) / 2));
    EXPECT_EQ(choices.mode, Mode::Learning);
}

TEST_F(MenuWindow, DocksWhileShownAndNoButtonWasHitLast)
{
    EXPECT_FALSE(menuDocks(false, false));
    EXPECT_TRUE(menuDocks(true, false));
    EXPECT_FALSE(menuDocks(true, true));
}

TEST_F(MenuWindow, DockedPositionStandsBesideTheMapWindowsRightEdge)
{
    struct Case {
        sf::Vector2i frame;
        sf::Vector2i client;
        int width;
        sf::Vector2i expected;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}, 300, {300, 0}},             // no window manager
        {{100, 50}, {100, 50}, 640, {740, 50}},
        {{100, 50}, {108, 81}, 640, {756, 50}},      // 8-pixel borders, 31-pixel title bar
    };
    for (const Case& c : cases)
        EXPECT_EQ(dockedMenuPosition(c.frame, c.client, c.width), c.expected);
}

TEST_F(MenuWindow, TheMenuIsPlacedWhollyOnTheScreen)
{
    const sf::IntRect screen(0, 0, 2560, 1600);
    const sf::IntRect underAPanel(0, 30, 1920, 1050);  // a panel of 30 pixels at the top
    const sf::Vector2i menu{400, 1000};
    const struct {
        const char* what;
        sf::Vector2i docked;
        sf::IntRect mapFrame;
        sf::IntRect area;
        sf::Vector2i expected;
    } cases[] = {
        {"docked where it fits", {800, 0}, {0, 0, 800, 600}, screen, {800, 0}},
        {"docked touching the right edge", {2160, 100}, {1160, 100, 1000, 600}, screen, {2160, 100}},
        {"a map window wide to the right edge: inside the screen on the right", {2400, 0}, {0, 0, 2400, 600},
         screen, {2160, 0}},
        {"pushed off the screen by a 5050-pixel map window: the left has more room", {5050, 0},
         {0, 0, 5050, 5050}, screen, {0, 0}},
        {"more room on the left of the map window", {2560, 200}, {1500, 200, 1060, 500}, screen, {0, 200}},
        {"too low: as high as the docked place allows", {800, 900}, {0, 900, 800, 600}, screen, {800, 600}},
        {"above the panel's work area", {800, 0}, {0, 0, 800, 600}, underAPanel, {800, 30}},
        {"too low for a panel's area: moved up", {1500, 500}, {0, 500, 1500, 500}, underAPanel, {1500, 80}},
        {"a menu taller than the area keeps its top on it", {1500, 500}, {0, 500, 1500, 500}, {0, 30, 1920, 900},
         {1500, 30}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(menuPositionOnScreen(c.docked, menu, c.mapFrame, c.area), c.expected) << c.what;
}

TEST_F(MenuWindow, EscapeOrCloseInTheMapWindowEndsTheRun)
{
    struct Case {
        const char* what;
        sf::Event event;
        bool escapeHeld;
        bool ends;
    };
    const Case cases[] = {
        {"close button", closed(), false, true},
        {"Escape pressed", key(sf::Keyboard::Escape), false, true},
        {"mouse move with Escape held", mouseMove(), true, true},
        {"press with Escape held", press(), true, true},
        {"another key", key(sf::Keyboard::A), false, false},
        {"mouse move", mouseMove(), false, false},
    };
    for (const Case& c : cases) {
        QuizProgress run = threePointQuiz();
        InputSnapshot input;
        input.escape = c.escapeHeld;
        EXPECT_EQ(onMap(run, c.event, input).closeWindows, c.ends) << c.what;
    }
}

TEST_F(MenuWindow, EscapeInTheMenuWindowDoesNothing)
{
    QuizProgress run = threePointQuiz();
    choices.menuShown = true;
    InputSnapshot input;
    input.escape = true;
    EXPECT_FALSE(onMenu(run, key(sf::Keyboard::Escape), input).closeWindows);
}

TEST_F(MenuWindow, NoModeActsOnTheMapWindowOutsideModesOneToThree)
{
    choices.mode = Mode{0};
    QuizProgress run = threePointQuiz();
    clickPoint(run, run.targetIndex);
    onMap(run, mouseMove());
    EXPECT_EQ(run.foundCount, 0);
    EXPECT_EQ(run.promptText, "");
    EXPECT_EQ(run.modeTitle, "Aktualny tryb: Quiz latwy");
}

}  // namespace
