#include "menu/scale_label.h"

#include <gtest/gtest.h>

namespace {

struct LabelCase {
    int windowSide, imageSide;
    const char* expected;
};

class ScaleLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ScaleLabel, ShowsTheScaleInPercentWithDefaultFormatting)
{
    const LabelCase& c = GetParam();
    const float scale = static_cast<float>(c.windowSide) / static_cast<float>(c.imageSide);
    EXPECT_EQ(scaleLabelText(widthLabelPrefix, scale), std::string(widthLabelPrefix) + c.expected);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaleLabel,
                         ::testing::Values(LabelCase{1063, 1063, "100%"}, LabelCase{1073, 1063, "100.9%"},
                                           LabelCase{755, 1000, "75.5%"}, LabelCase{531, 1063, "49.9%"},
                                           LabelCase{1, 1000, "0.1%"}, LabelCase{1, 2000, "0%"},
                                           LabelCase{2000, 1000, "200%"}, LabelCase{32767, 1, "3.2767e+06%"}));

TEST(ScaleLabel, HeightLabelHasItsOwnPrefix)
{
    EXPECT_EQ(scaleLabelText(heightLabelPrefix, 1.5f), "Skala wysokosci okna: 150%");
}

}  // namespace
