// The chooser's best results: one label per row for the current mode, empty for a map never played so,
// standing left of the row's icons.

#include "menu/chooser_results.h"

#include <gtest/gtest.h>

namespace {

ChooserRows rowsOf(const std::vector<std::string>& names)
{
    ChooserRows page;
    for (const std::string& name : names) {
        ChooserRow row;
        row.name = name;
        row.index = static_cast<int>(page.rows.size());
        row.editBounds = {330, 15.f + 35.f * row.index, 25, 25};
        row.binBounds = {360, 15.f + 35.f * row.index, 25, 25};
        page.rows.push_back(row);
    }
    return page;
}

TEST(ChooserResults, EachRowShowsTheBestOfItsMapInTheCurrentMode)
{
    const std::vector<QuizResult> results{{"d", "Polska", "Quiz latwy", "83.3333", 1, 3},
                                          {"d", "Polska", "Quiz latwy", "91.6667", 1, 3},
                                          {"d", "Europa", "Quiz trudny", "50", 1, 3}};
    const ChooserRows page = rowsOf({"Polska", "Swiat", "Europa"});
    EXPECT_EQ(bestResultLabels(results, page.rows, Mode::EasyQuiz), (std::vector<std::string>{"91.6667%", "", ""}));
    EXPECT_EQ(bestResultLabels(results, page.rows, Mode::HardQuiz), (std::vector<std::string>{"", "", "50%"}));
    EXPECT_EQ(bestResultLabels(results, page.rows, Mode::Learning), (std::vector<std::string>{"", "", ""}));
    for (const ChooserRow& row : page.rows)
        EXPECT_LT(bestResultRight(row), std::min(row.editBounds.left, row.binBounds.left));
}

}  // namespace
