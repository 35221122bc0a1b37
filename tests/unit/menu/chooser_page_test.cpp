#include "chooser_page_fixture.h"

namespace {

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
        EXPECT_EQ(chooserHits(widgets, scroll, 0, holdingAt(c.point.x, c.point.y)), c.hits) << c.what;
}

TEST_F(ChooserPage, NothingActsWithoutTheHeldButtonOrWithTheGuardsClosed)
{
    ChooserPointer notHeld = holdingAt(370, 60);
    notHeld.leftHeld = false;
    EXPECT_TRUE(chooserHits(widgets, scroll, 0, notHeld).empty());
    ChooserPointer guarded = holdingAt(370, 60);
    guarded.widgetsMayAct = false;
    EXPECT_TRUE(chooserHits(widgets, scroll, 0, guarded).empty());
    guarded.designPoint = {240, 980};
    EXPECT_TRUE(chooserHits(widgets, scroll, 0, guarded).empty());
}

TEST_F(ChooserPage, APressHitsTheRowShownUnderThePointer)
{
    const ChooserRows page = pageOf(std::vector<std::string>(60, "Mapa"));
    const struct {
        const char* what;
        int firstRow;
        sf::Vector2f point;
        std::vector<ChooserHit> hits;
    } cases[] = {
        {"first label in view", 30, {20, 25}, {{A::ChooseMap, 30}}},
        {"second bin in view", 30, {370, 60}, {{A::DeleteMap, 31}}},
        {"third edit icon in view", 30, {340, 100}, {{A::EditMap, 32}}},
        {"last row in view", 30, {20, 940}, {{A::ChooseMap, 56}}},
        {"the last map, scrolled to the end", 33, {370, 940}, {{A::DeleteMap, 59}}},
        {"no row below the last in view", 0, {20, 975}, {}},
        {"no row where row 30 stands unscrolled", 0, {20, 1075}, {}},
        {"Dodaj mapke stays", 30, {240, 980}, {{A::AddMap, 60}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooserHits(page, scrolledTo(c.firstRow, 60), 0, holdingAt(c.point.x, c.point.y)), c.hits)
            << c.what;
}

TEST_F(ChooserPage, TheRowsShownTakeTheFirstRowsPlaces)
{
    const ChooserRows page = pageOf(std::vector<std::string>(60, "Mapa"));
    const std::vector<ChooserRow> shown = chooserRowsShown(page, scrolledTo(30, 60));
    ASSERT_EQ(shown.size(), 27u);
    for (int slot = 0; slot < 27; ++slot) {
        const ChooserRow& row = shown[slot];
        EXPECT_EQ(row.index, 30 + slot);
        EXPECT_EQ(row.labelPosition, page.rows[slot].labelPosition) << slot;
        EXPECT_EQ(row.labelBounds, page.rows[slot].labelBounds) << slot;
        EXPECT_EQ(row.binBounds, page.rows[slot].binBounds) << slot;
        EXPECT_EQ(row.editBounds, page.rows[slot].editBounds) << slot;
    }
    EXPECT_EQ(chooserRowsShown(widgets, scroll).size(), 3u);
}

// A grouped page: rows stand on lines that are not their catalogue positions, among headings. What is in
// view goes by lines, top to bottom, and a press on a line chooses the map drawn there.
TEST_F(ChooserPage, GroupedLinesInViewGoByLineAndAPressChoosesTheMapDrawnThere)
{
    ChooserRows page;
    const int lineOfMap[] = {40, 2, 29, 1};  // the catalogue's maps 0..3
    for (int i = 0; i < 4; ++i) {
        page.rows.push_back(rowAt(lineOfMap[i], "Mapa"));
        page.rows.back().index = i;
    }
    for (const int line : {0, 28, 39})
        page.headings.push_back({"Grupa", line, {10, 12 + 35.f * line}});
    page.lineCount = 41;
    const ChooserScroll view = scrolledTo(14, 41);  // lines 14 to 40

    std::vector<int> shownMaps;
    for (const ChooserRow& row : chooserRowsShown(page, view))
        shownMaps.push_back(row.index);
    EXPECT_EQ(shownMaps, (std::vector<int>{2, 0}));
    std::vector<sf::Vector2f> headingPlaces;
    for (const ChooserHeading& heading : chooserHeadingsShown(page, view))
        headingPlaces.push_back(heading.position);
    EXPECT_EQ(headingPlaces, (std::vector<sf::Vector2f>{{10, 12 + 35.f * 14}, {10, 12 + 35.f * 25}}))
        << "lines 28 and 39 in the places of lines 14 and 25";

    const sf::FloatRect label = rowAt(29 - 14, "").labelBounds;  // line 29 drawn where line 15 stands
    EXPECT_EQ(chooserHits(page, view, 0, holdingAt(label.left + 5, label.top + 5)),
              (std::vector<ChooserHit>{{ChooserAction::ChooseMap, 2}}));
    const sf::FloatRect heading = rowAt(28 - 14, "").labelBounds;
    EXPECT_TRUE(chooserHits(page, view, 0, holdingAt(heading.left + 5, heading.top + 5)).empty()) << "a heading";
    EXPECT_TRUE(chooserHits(page, scrolledTo(0, 41), 0, holdingAt(label.left + 5, label.top + 5)).empty())
        << "line 15 of the unscrolled page holds nothing";
}

TEST_F(ChooserPage, DodajMapkeWaitsForTheCooldownOthersDoNot)
{
    for (const int cooldown : {20, 1}) {
        EXPECT_TRUE(chooserHits(widgets, scroll, cooldown, holdingAt(240, 980)).empty()) << cooldown;
        EXPECT_EQ(chooserHits(widgets, scroll, cooldown, holdingAt(370, 25)),
                  (std::vector<ChooserHit>{{A::DeleteMap, 0}}));
        EXPECT_EQ(chooserHits(widgets, scroll, cooldown, holdingAt(20, 25)),
                  (std::vector<ChooserHit>{{A::ChooseMap, 0}}));
    }
}

TEST_F(ChooserPage, OverlappingWidgetsAreListedBinsThenAddThenLabelsThenEditIcons)
{
    // A long label running under the edit icon and bin, and "Dodaj mapke" moved over the first row.
    widgets.rows[0].labelBounds.width = 380;
    widgets.addMapBounds = {300, 10, 150, 25};
    EXPECT_EQ(chooserHits(widgets, scroll, 0, holdingAt(365, 28)),
              (std::vector<ChooserHit>{{A::DeleteMap, 0}, {A::AddMap, 3}, {A::ChooseMap, 0}}));
    EXPECT_EQ(chooserHits(widgets, scroll, 0, holdingAt(335, 28)),
              (std::vector<ChooserHit>{{A::AddMap, 3}, {A::ChooseMap, 0}, {A::EditMap, 0}}));
}

struct ActCase {
    const char* what;
    std::vector<ChooserHit> hits;
    bool editGoesAhead;
    std::optional<ScreenResult> result;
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
        [&] { calls.push_back("add"); },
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
        ActCase{"nothing held", {}, true, std::nullopt, {}},
        ActCase{"a bin deletes and reloads", {{A::DeleteMap, 1}, {A::ChooseMap, 1}}, true, ScreenResult::Reload,
                {"delete 1"}},
        ActCase{"a label chooses and reloads", {{A::ChooseMap, 2}, {A::EditMap, 2}}, true, ScreenResult::Reload,
                {"choose 2"}},
        ActCase{"add opens the dialog and nothing after it acts", {{A::AddMap, 3}, {A::ChooseMap, 0}}, true,
                std::nullopt, {"add"}},
        ActCase{"edit going ahead runs the editor", {{A::EditMap, 1}, {A::EditMap, 2}}, true, ScreenResult::Editor,
                {"edit 1"}},
        ActCase{"a failed edit goes on with the next icon", {{A::EditMap, 1}, {A::EditMap, 2}}, false, std::nullopt,
                {"edit 1", "edit 2"}}));

}  // namespace
