#include "menu/scale_percentage.h"

#include "menu/scale_sizes.h"

#include <algorithm>

namespace {

constexpr long long largestWholePercent = 100000000;

bool isSeparator(char c)
{
    return c == '.' || c == ',';
}

}  // namespace

std::optional<long long> parseScalePercentage(const std::string& text)
{
    long long whole = 0;
    long long fraction = 0;
    long long fractionUnit = percentMillionths;
    bool separatorSeen = false;
    bool digitSeen = false;
    for (const char c : text) {
        if (isSeparator(c) && !separatorSeen) {
            separatorSeen = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        digitSeen = true;
        if (!separatorSeen) {
            whole = std::min(largestWholePercent, whole * 10 + (c - '0'));
        } else if (fractionUnit > 1) {
            fractionUnit /= 10;
            fraction += (c - '0') * fractionUnit;
        }
    }
    if (!digitSeen)
        return std::nullopt;
    return std::min(largestWholePercent * percentMillionths, whole * percentMillionths + fraction);
}
