#include "menu/scale_percentage.h"

#include <algorithm>
#include <limits>

std::optional<int> parseScalePercentage(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    constexpr long long largest = std::numeric_limits<int>::max();
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = std::min(largest, value * 10 + (c - '0'));
    }
    return static_cast<int>(value);
}
