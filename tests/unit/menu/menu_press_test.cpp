#include "quiz_test_support.h"

#include "menu/controls_buttons.h"
#include "quiz/mode_start.h"
#include "quiz/quiz_texts.h"

namespace {

class MenuPress : public QuizTest {
protected:
    void pressAt(QuizProgress& quiz, const sf::FloatRect& button)
    {
        press(quiz, menuLayout(), {button.left + button.width / 2, button.top + button.height / 2});
    }

    void press(QuizProgress& quiz, const MenuLayout& layout, sf::Vector2f point)
    {
        pressControlsButtons(quiz, choices.mode, entryField, menuRun.menuButtonHit, layout, point);
    }
};

TEST_F(MenuPress, ModeButtonsAndRestartStartTheirModes)
{
    struct Case {
        const char* what;
        sf::FloatRect MenuLayout::*button;
        Mode modeBefore;
        Mode modeAfter;
    };
    const Mode easy = Mode::EasyQuiz, learning = Mode::Learning, hard = Mode::HardQuiz, review = Mode::Review;
    const Case cases[] = {
        {"easy", &MenuLayout::easyButton, learning, easy},      {"learn", &MenuLayout::learnButton, easy, learning},
        {"hard", &MenuLayout::hardButton, easy, hard},          {"restart in 1", &MenuLayout::restartButton, easy, easy},
        {"restart in 2", &MenuLayout::restartButton, learning, learning},
        {"restart in 3", &MenuLayout::restartButton, hard, hard},
        {"review", &MenuLayout::reviewButton, hard, review},
        {"restart in 4", &MenuLayout::restartButton, review, review},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choices.mode = c.modeBefore;
        QuizProgress run = threePointQuiz();
        run.foundCount = 2;
        pressAt(run, menuLayout().*c.button);
        EXPECT_EQ(choices.mode, c.modeAfter);
        EXPECT_EQ(run.foundCount, 0);
        EXPECT_EQ(run.clickCooldown, 10);
        EXPECT_TRUE(menuRun.menuButtonHit);
        EXPECT_EQ(run.modeTitle, modeLabel(c.modeAfter));
    }
}

TEST_F(MenuPress, ChainTestsLearningThenHardThenEasy)
{
    MenuLayout overlapping = menuLayout();
    overlapping.hardButton = overlapping.learnButton;
    overlapping.easyButton = overlapping.learnButton;
    QuizProgress run = threePointQuiz();
    press(run, overlapping, {200, 90});
    EXPECT_EQ(choices.mode, Mode::Learning);

    overlapping.learnButton = {};
    run.clickCooldown = 0;
    press(run, overlapping, {200, 90});
    EXPECT_EQ(choices.mode, Mode::HardQuiz);
}

TEST_F(MenuPress, DuringTheCooldownModeButtonsAreDroppedAndClearTheHit)
{
    QuizProgress run = threePointQuiz();
    pressAt(run, menuLayout().hardButton);
    ASSERT_EQ(choices.mode, Mode::HardQuiz);
    run.foundCount = 1;
    pressAt(run, menuLayout().easyButton);
    EXPECT_EQ(choices.mode, Mode::HardQuiz);
    EXPECT_EQ(run.foundCount, 1);
    EXPECT_FALSE(menuRun.menuButtonHit);
}

TEST_F(MenuPress, RestartRefusedByTheCooldownStillSuspendsDocking)
{
    QuizProgress run = threePointQuiz();
    run.clickCooldown = 4;
    run.foundCount = 1;
    pressAt(run, menuLayout().restartButton);
    EXPECT_EQ(run.foundCount, 1);
    EXPECT_TRUE(menuRun.menuButtonHit);
}

TEST_F(MenuPress, RestartWithNoModeDoesNothingButSuspendDocking)
{
    choices.mode = Mode{0};
    QuizProgress run = threePointQuiz();
    pressAt(run, menuLayout().restartButton);
    EXPECT_EQ(choices.mode, Mode{0});
    EXPECT_EQ(run.clickCooldown, 0);
    EXPECT_TRUE(menuRun.menuButtonHit);
}

TEST_F(MenuPress, SkipActsDuringTheCooldown)
{
    QuizProgress run = threePointQuiz();
    run.clickCooldown = 9;
    const int before = run.targetIndex;
    pressAt(run, menuLayout().skipButton);
    EXPECT_NE(run.targetIndex, before);
    EXPECT_TRUE(menuRun.menuButtonHit);
}

TEST_F(MenuPress, PressOnNoButtonClearsTheHit)
{
    QuizProgress run = threePointQuiz();
    menuRun.menuButtonHit = true;
    press(run, menuLayout(), {20, 600});
    EXPECT_FALSE(menuRun.menuButtonHit);
}

TEST_F(MenuPress, StartsSetTheirPromptsAndKeepWhatTheyDoNotTouch)
{
    struct Case {
        Mode mode;
        const char* prefix;
        const char* prompt;  // nullptr: unchanged
        const char* scoreText;
        int shownPoint;
    };
    const Case cases[] = {
        {Mode::EasyQuiz, "Nacisnij ", nullptr, "Punkty: 0/3\nPozostalo: 3", 2},
        {Mode::Learning, "before ", "", "kept", 2},
        {Mode::HardQuiz, "Podpisz zaznaczone\n", "Podpisz zaznaczone\n", "Punkty: 0/3\nPozostalo: 3", noPoint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        QuizProgress run = threePointQuiz();
        run.promptPrefix = "before ";
        run.promptText = "unchanged";
        run.scoreText = "kept";
        run.shownPoint = 2;
        run.typedAnswer = "typed";
        entryField = EntryField::HeightScale;
        run.hintText = "hint";
        run.missCount = 3;
        for (QuizPoint& point : run.points)
            point.status = PointStatus::Found;
        run.points[1].status = PointStatus::Marked;
        startMode(run, choices.mode, entryField, c.mode);
        EXPECT_EQ(run.promptPrefix, c.prefix);
        EXPECT_EQ(run.promptText, c.prompt ? c.prompt : "unchanged");
        EXPECT_EQ(run.scoreText, c.scoreText);
        EXPECT_EQ(run.shownPoint, c.shownPoint);
        EXPECT_EQ(run.typedAnswer, "typed");
        EXPECT_EQ(entryField, EntryField::None);
        EXPECT_EQ(run.hintText, "");
        EXPECT_EQ(run.missCount, 0);
        EXPECT_EQ(pointStatuses(run), std::vector<PointStatus>({PointStatus::Open, PointStatus::Open, PointStatus::Open}));
    }
}

}  // namespace
