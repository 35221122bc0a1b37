#include "menu/menu_widgets.h"
#include "program_font.h"
#include "quiz/map_widgets.h"
#include "quiz/quiz_state.h"

#include <gtest/gtest.h>

namespace {

class QuizWidgets : public ::testing::Test {
protected:
    void SetUp() override { mapImage.create(800, 600, sf::Color::White); }

    sf::Image mapImage;
};

struct TextCase {
    const char* name;
    const sf::Text* text;
    const char* string;
    unsigned size;
    sf::Vector2f position;  // x < 0: centred in the 400-wide menu
    sf::Color fill;
};

void expectText(const TextCase& c)
{
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.text->getString().toAnsiString(), c.string);
    EXPECT_EQ(c.text->getCharacterSize(), c.size);
    const float x = c.position.x >= 0 ? c.position.x : (400.f - c.text->getGlobalBounds().width) / 2.f;
    EXPECT_FLOAT_EQ(c.text->getPosition().x, x);
    EXPECT_FLOAT_EQ(c.text->getPosition().y, c.position.y);
    EXPECT_EQ(c.text->getFillColor(), c.fill);
    EXPECT_EQ(c.text->getFont(), &programFont());
}

TEST_F(QuizWidgets, ControlsPageTextsHaveTheirStringsSizesPositionsAndColours)
{
    const MenuWindowWidgets menu(programFont(), 1000.f);
    const sf::Color purple(136, 0, 136), pink(238, 0, 102), cyan(0, 238, 238), black(0, 0, 0);
    const TextCase cases[] = {
        {"modeTitle", &menu.modeTitle, "Aktualny tryb: Quiz latwy", 28, {-1, 0}, {0, 136, 136}},
        {"easyButton", &menu.easyButton, "Quiz latwy", 30, {116, 40}, purple},
        {"learnButton", &menu.learnButton, "Tryb nauki", 30, {115.5f, 75}, purple},
        {"hardButton", &menu.hardButton, "Quiz trudny", 30, {107.5f, 110}, purple},
        {"skipButton", &menu.skipButton, "Pomin", 30, {-1, 150}, pink},
        {"restartButton", &menu.restartButton, "Zrestartuj", 30, {118, 185}, pink},
        {"reviewButton", &menu.reviewButton, "Powtorka", 30, {-1, 230}, purple},
        {"chooserLink", &menu.chooserLink, "Przejdz do wyboru mapek", 25, {10, 965}, sf::Color::Magenta},
        {"backLink", &menu.backLink, "Powrot", 25, {10, 960}, sf::Color::Red},
        {"widthLabel", &menu.widthRow.label, "Skala szerokosci okna: 100%", 24, {-1, 285}, cyan},
        {"heightLabel", &menu.heightRow.label, "Skala wysokosci okna: 100%", 24, {-1, 370}, cyan},
        {"bothLabel", &menu.bothRow.label, "Zmiany obu skal", 24, {-1, 465}, cyan},
        {"widthReset", &menu.widthRow.reset, "100%", 30, {122, 320}, black},
        {"heightPercent", &menu.heightRow.percent, "%", 25, {377, 408}, black},
        {"bothEntry", &menu.bothRow.entry, "Podaj skale", 25, {205, 503}, {0, 0, 0, 102}},
    };
    for (const TextCase& c : cases)
        expectText(c);
}

TEST_F(QuizWidgets, ScaleRowShapesStandOnTheRowsBaseLine)
{
    const MenuWindowWidgets menu(programFont(), 1000.f);
    struct Case {
        const ScaleRow* row;
        float baseLine;
    };
    for (const Case& c : {Case{&menu.widthRow, 340}, Case{&menu.heightRow, 425}, Case{&menu.bothRow, 520}}) {
        SCOPED_TRACE(c.baseLine);
        for (const sf::RectangleShape* sign : {&c.row->plusH, &c.row->plusV, &c.row->minus}) {
            EXPECT_EQ(sign->getSize(), sf::Vector2f(35, 6));
            EXPECT_EQ(sign->getOrigin(), sf::Vector2f(17.5f, 3));
            EXPECT_FLOAT_EQ(sign->getPosition().y, c.baseLine);
        }
        EXPECT_FLOAT_EQ(c.row->plusH.getPosition().x, 50);
        EXPECT_FLOAT_EQ(c.row->plusV.getRotation(), 90);
        EXPECT_EQ(c.row->plusV.getFillColor(), sf::Color::Green);
        EXPECT_FLOAT_EQ(c.row->minus.getPosition().x, 95);
        EXPECT_EQ(c.row->minus.getFillColor(), sf::Color::Red);
        EXPECT_EQ(c.row->box.getSize(), sf::Vector2f(170, 35));
        EXPECT_EQ(c.row->box.getPosition(), sf::Vector2f(200, c.baseLine - 18));
        EXPECT_EQ(c.row->box.getFillColor(), sf::Color(0, 0, 0, 24));
        EXPECT_EQ(c.row->box.getOutlineColor(), sf::Color::Black);
        EXPECT_FLOAT_EQ(c.row->box.getOutlineThickness(), 2);
    }
}

TEST_F(QuizWidgets, MapWindowTextsAndCrossSitWhereTheImageSizeSays)
{
    QuizProgress run;
    run.scoreText = "Punkty: 0/3\nPozostalo: 3";
    const MapWindowWidgets map(mapImage, run, programFont());
    const TextCase cases[] = {
        {"scoreText", &map.scoreText, "Punkty: 0/3\nPozostalo: 3", 30, {20, 20}, {0, 136, 0}},
        {"promptText", &map.promptText, "", 30, {50, 510}, sf::Color::Blue},
        {"hintText", &map.hintText, "", 25, {495, 532}, {255, 153, 34, 170}},
    };
    for (const TextCase& c : cases)
        expectText(c);
    EXPECT_EQ(map.promptText.getOutlineColor(), sf::Color::White);
    EXPECT_EQ(map.menuToggleText.getString().toAnsiString(), "Pokaz menu");
    EXPECT_EQ(map.menuToggleText.getCharacterSize(), 35u);
    EXPECT_FLOAT_EQ(map.menuToggleText.getOutlineThickness(), 2.5f);
    EXPECT_FLOAT_EQ(map.menuToggleText.getPosition().x, 800 - map.menuToggleText.getGlobalBounds().width - 15);
    for (const sf::RectangleShape* bar : {&map.crossBar1, &map.crossBar2}) {
        EXPECT_EQ(bar->getPosition(), sf::Vector2f(450, 540));
        EXPECT_EQ(bar->getOrigin(), sf::Vector2f(7.5f, 30));
        EXPECT_EQ(bar->getFillColor(), sf::Color::Red);
    }
    EXPECT_FLOAT_EQ(map.crossBar1.getRotation(), 45);
    EXPECT_FLOAT_EQ(map.crossBar2.getRotation(), 315);
    EXPECT_EQ(map.mapPicture.texture.getSize(), sf::Vector2u(800, 600));
}

TEST_F(QuizWidgets, LayoutTakesTheButtonsBoundsAndBothToggleStrings)
{
    const QuizProgress run;
    const MapWindowWidgets map(mapImage, run, programFont());
    const MenuWindowWidgets menu(programFont(), 1000.f);
    const MenuLayout menuLayout = measureMenuLayout(menu);
    const MapLayout layout = measureMapLayout(map);
    EXPECT_EQ(menuLayout.restartButton, menu.restartButton.getGlobalBounds());
    EXPECT_EQ(menuLayout.chooserLink, menu.chooserLink.getGlobalBounds());
    EXPECT_EQ(layout.menuToggleHidden, map.menuToggleText.getGlobalBounds());
    EXPECT_FLOAT_EQ(layout.menuToggleShown.left, layout.menuToggleHidden.left);
    EXPECT_GT(layout.menuToggleShown.height, layout.menuToggleHidden.height) << "the descenders of y and j";
}

}  // namespace
