#include "app/globals.h"
#include "app/screen_loop.h"
#include "menu/chooser_page.h"
#include "program_font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three rows 35 units apart, each a label at x 10, an edit icon at 330 and a bin at 360, and
// "Dodaj mapke" at the bottom; icons are 24 x 24.
class ChooserPage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(loadProgramFont());
        ASSERT_TRUE(iconTexture.create(24, 24));
    }

    ChooserWidgets widgets{{}, {}, {}, TXTdoMapek("Dodaj mapke", 225, 960, sf::Color(0, 255, 136), 3)};

    void SetUp() override
    {
        const char* names[] = {"Polska", "Europa", "Swiat"};
        for (int i = 0; i < 3; ++i) {
            widgets.mapLabels.emplace_back(names[i], 10, 10 + 35 * i, sf::Color::Red, i);
            widgets.binButtons.emplace_back(360, 15 + 35 * i, i, names[i], iconTexture);
            widgets.editIcons.emplace_back(iconTexture);
            widgets.editIcons.back().setPosition(330, 15 + 35.0f * i);
        }
    }

    static ChooserPointer holdingAt(float x, float y)
    {
        ChooserPointer pointer;
        pointer.designPoint = {x, y};
        pointer.leftHeld = true;
        pointer.widgetsMayAct = true;
        return pointer;
    }

    static sf::Texture iconTexture;
};

sf::Texture ChooserPage::iconTexture;

using A = ChooserAction;

TEST_F(ChooserPage, EachWidgetReportsItsRow)
{
    const struct {
        const char* what;
        sf::Vector2f point;
        std::vector<ChooserHit> hits;
    } cases[] = {
        {"first map's label", {20, 25}, {{A::ChooseMap, 0}}},
        {"third map's label", {20, 95}, {{A::ChooseMap, 2}}},
        {"second map's bin", {370, 60}, {{A::DeleteMap, 1}}},
        {"third map's edit icon", {340, 100}, {{A::EditMap, 2}}},
        {"Dodaj mapke", {240, 980}, {{A::AddMap, 3}}},
        {"empty page", {200, 500}, {}},
        {"below the last row", {20, 130}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooserHits(widgets, 0, holdingAt(c.point.x, c.point.y)), c.hits) << c.what;
}

TEST_F(ChooserPage, NothingActsWithoutTheHeldButtonOrWithTheGuardsClosed)
{
    ChooserPointer notHeld = holdingAt(370, 60);
    notHeld.leftHeld = false;
    EXPECT_TRUE(chooserHits(widgets, 0, notHeld).empty());
    ChooserPointer guarded = holdingAt(370, 60);
    guarded.widgetsMayAct = false;
    EXPECT_TRUE(chooserHits(widgets, 0, guarded).empty());
    guarded.designPoint = {240, 980};
    EXPECT_TRUE(chooserHits(widgets, 0, guarded).empty());
}

TEST_F(ChooserPage, RowsBelowTheDesignBottomCannotBePressed)
{
    // A design space 80 units high holds the rows beginning at 10 and 45; the third begins at 80.
    const int designHeight = imgsizey1;
    imgsizey1 = 80;
    EXPECT_EQ(chooserHits(widgets, 0, holdingAt(20, 60)), (std::vector<ChooserHit>{{A::ChooseMap, 1}}));
    for (const sf::Vector2f point : {sf::Vector2f(20, 95), sf::Vector2f(370, 95), sf::Vector2f(340, 100)})
        EXPECT_TRUE(chooserHits(widgets, 0, holdingAt(point.x, point.y)).empty()) << point.x << "," << point.y;
    imgsizey1 = designHeight;
}

TEST_F(ChooserPage, DodajMapkeWaitsForTheCooldownOthersDoNot)
{
    for (const int cooldown : {20, 1}) {
        EXPECT_TRUE(chooserHits(widgets, cooldown, holdingAt(240, 980)).empty()) << cooldown;
        EXPECT_EQ(chooserHits(widgets, cooldown, holdingAt(370, 25)), (std::vector<ChooserHit>{{A::DeleteMap, 0}}));
        EXPECT_EQ(chooserHits(widgets, cooldown, holdingAt(20, 25)), (std::vector<ChooserHit>{{A::ChooseMap, 0}}));
    }
}

TEST_F(ChooserPage, OverlappingWidgetsAreListedBinsThenAddThenLabelsThenEditIcons)
{
    // A long label running under the edit icon and bin, and "Dodaj mapke" moved over the first row.
    widgets.mapLabels[0].setString("Bardzo_dluga_nazwa_mapy_az_do_kosza");
    widgets.addMapLabel.setPosition(300, 10);
    EXPECT_EQ(chooserHits(widgets, 0, holdingAt(365, 28)),
              (std::vector<ChooserHit>{{A::DeleteMap, 0}, {A::AddMap, 3}, {A::ChooseMap, 0}}));
    EXPECT_EQ(chooserHits(widgets, 0, holdingAt(335, 28)),
              (std::vector<ChooserHit>{{A::AddMap, 3}, {A::ChooseMap, 0}, {A::EditMap, 0}}));
}

struct ActCase {
    const char* what;
    std::vector<ChooserHit> hits;
    bool addGoesAhead;
    bool editGoesAhead;
    std::optional<int> result;
    std::vector<std::string> calls;
    friend void PrintTo(const ActCase& c, std::ostream* os) { *os << c.what; }
};

class ChooserActions : public ::testing::TestWithParam<ActCase> {};

TEST_P(ChooserActions, ActInOrderUntilOneEndsTheRun)
{
    const ActCase& c = GetParam();
    std::vector<std::string> calls;
    const ChooserHandlers handlers{
        [&](int i) { calls.push_back("delete " + std::to_string(i)); },
        [&](int i) { calls.push_back("choose " + std::to_string(i)); },
        [&] {
            calls.push_back("add");
            return c.addGoesAhead;
        },
        [&](int i) {
            calls.push_back("edit " + std::to_string(i));
            return c.editGoesAhead;
        }};
    EXPECT_EQ(actOnChooserHits(c.hits, handlers), c.result);
    EXPECT_EQ(calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Hits, ChooserActions,
    ::testing::Values(
        ActCase{"nothing held", {}, true, true, std::nullopt, {}},
        ActCase{"a bin deletes and reloads", {{A::DeleteMap, 1}, {A::ChooseMap, 1}}, true, true, screenResultReload,
                {"delete 1"}},
        ActCase{"a label chooses and reloads", {{A::ChooseMap, 2}, {A::EditMap, 2}}, true, true, screenResultReload,
                {"choose 2"}},
        ActCase{"add going ahead runs the editor", {{A::AddMap, 3}, {A::ChooseMap, 0}}, true, true,
                screenResultEditor, {"add"}},
        ActCase{"a cancelled add lets the label act", {{A::AddMap, 3}, {A::ChooseMap, 0}}, false, true,
                screenResultReload, {"add", "choose 0"}},
        ActCase{"a cancelled add alone ends nothing", {{A::AddMap, 3}}, false, true, std::nullopt, {"add"}},
        ActCase{"edit going ahead runs the editor", {{A::EditMap, 1}, {A::EditMap, 2}}, true, true,
                screenResultEditor, {"edit 1"}},
        ActCase{"a failed edit goes on with the next icon", {{A::EditMap, 1}, {A::EditMap, 2}}, true, false,
                std::nullopt, {"edit 1", "edit 2"}}));

TEST_F(ChooserPage, OnlyTheCurrentMapsLabelIsDrawnFaded)
{
    for (TXTdoMapek& label : widgets.mapLabels)
        label.setOutlineColor(sf::Color::Black);
    for (const int current : {0, 1, 2, 7}) {
        for (const TXTdoMapek& label : widgets.mapLabels) {
            const TXTdoMapek drawn = labelAsDrawn(label, current);
            const sf::Uint8 alpha = label.index == current ? 64 : 255;
            EXPECT_EQ(drawn.getFillColor(), sf::Color(255, 0, 0, alpha)) << current << " " << label.index;
            EXPECT_EQ(drawn.getOutlineColor(), sf::Color(0, 0, 0, alpha)) << current << " " << label.index;
            EXPECT_EQ(drawn.getGlobalBounds(), label.getGlobalBounds());
        }
    }
    EXPECT_EQ(widgets.mapLabels[1].getFillColor(), sf::Color::Red) << "the kept label is never changed";
}

TEST_F(ChooserPage, DrawingWipesTheControlsPageAndFadesTheCurrentLabel)
{
    sf::RenderTexture menu;
    ASSERT_TRUE(menu.create(400, 1000));
    menu.clear(sf::Color::Black);  // what the controls page left
    for (TXTdoMapek& label : widgets.mapLabels)
        label.setString(L"\u2588\u2588\u2588");  // full blocks: a fill colour to read back
    drawChooserPage(menu, widgets, 1);
    menu.display();
    const sf::Image shot = menu.getTexture().copyToImage();
    EXPECT_EQ(shot.getPixel(200, 500), sf::Color::White);
    const auto labelCentre = [&](int i) {
        const sf::FloatRect b = widgets.mapLabels[i].getGlobalBounds();
        return shot.getPixel(static_cast<unsigned>(b.left + b.width / 2), static_cast<unsigned>(b.top + b.height / 2));
    };
    EXPECT_EQ(labelCentre(0), sf::Color(255, 0, 0));
    EXPECT_EQ(labelCentre(1), sf::Color(255, 191, 191));  // red at alpha 64 over white
    EXPECT_EQ(labelCentre(2), sf::Color(255, 0, 0));
}

}  // namespace
