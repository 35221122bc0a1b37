#include "menu/scale_percentage.h"
#include "menu/scale_sizes.h"

#include <gtest/gtest.h>

namespace {

struct PercentageCase {
    const char* text;
    std::optional<long long> expected;  // millionths of a percent
    friend void PrintTo(const PercentageCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ScalePercentage : public ::testing::TestWithParam<PercentageCase> {};

TEST_P(ScalePercentage, ReadsDigitsWithOneDecimalSeparator)
{
    EXPECT_EQ(parseScalePercentage(GetParam().text), GetParam().expected);
}

constexpr long long whole(long long percent) { return percent * percentMillionths; }
constexpr long long largest = whole(100000000);

INSTANTIATE_TEST_SUITE_P(
    Texts, ScalePercentage,
    ::testing::Values(PercentageCase{"150", whole(150)}, PercentageCase{"0", 0}, PercentageCase{"007", whole(7)},
                      // A decimal point or comma is one: never dropped, so "50.5" is not 505.
                      PercentageCase{"50.5", 50500000}, PercentageCase{"75,5", 75500000},
                      PercentageCase{"50.", whole(50)}, PercentageCase{".5", 500000},
                      PercentageCase{"0,25", 250000}, PercentageCase{"1.000001", 1000001},
                      // Decimals after the sixth are dropped.
                      PercentageCase{"1.0000019", 1000001},
                      // Beyond any window, however long: capped.
                      PercentageCase{"100000000", largest}, PercentageCase{"2147483648", largest},
                      PercentageCase{"99999999999999999999999999999999999999", largest},
                      PercentageCase{"999999949,989", largest}, PercentageCase{"100000000.5", largest},
                      PercentageCase{"", std::nullopt}, PercentageCase{".", std::nullopt},
                      PercentageCase{",", std::nullopt}, PercentageCase{"1.2.3", std::nullopt},
                      PercentageCase{"1,2.3", std::nullopt}, PercentageCase{"-5", std::nullopt},
                      PercentageCase{"+5", std::nullopt}, PercentageCase{" 5", std::nullopt},
                      PercentageCase{"5 ", std::nullopt}, PercentageCase{"1a", std::nullopt},
                      PercentageCase{"1e2", std::nullopt}));

}  // namespace
