#include "menu/scale_percentage.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct PercentageCase {
    const char* text;
    std::optional<int> expected;
    friend void PrintTo(const PercentageCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ScalePercentage : public ::testing::TestWithParam<PercentageCase> {};

TEST_P(ScalePercentage, ReadsDigitsOnly)
{
    EXPECT_EQ(parseScalePercentage(GetParam().text), GetParam().expected);
}

constexpr int largestInt = std::numeric_limits<int>::max();

INSTANTIATE_TEST_SUITE_P(
    Texts, ScalePercentage,
    ::testing::Values(PercentageCase{"150", 150}, PercentageCase{"0", 0}, PercentageCase{"007", 7},
                      PercentageCase{"2147483647", largestInt},
                      // Beyond an int, however long: the largest int.
                      PercentageCase{"2147483648", largestInt},
                      PercentageCase{"99999999999999999999999999999999999999", largestInt},
                      PercentageCase{"", std::nullopt}, PercentageCase{"-5", std::nullopt},
                      PercentageCase{"+5", std::nullopt}, PercentageCase{" 5", std::nullopt},
                      PercentageCase{"5 ", std::nullopt}, PercentageCase{"1a", std::nullopt},
                      PercentageCase{"1.5", std::nullopt}));

}  // namespace
