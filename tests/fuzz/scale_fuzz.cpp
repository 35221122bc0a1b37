// The number typed into a scale entry: only a non-empty run of decimal digits is a number, and it reads
// as its value, or as the largest int when it is larger.

#include "fuzz_check.h"
#include "menu/scale_percentage.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace {

bool allDigits(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The value written without leading zeros, or "0".
std::string withoutLeadingZeros(const std::string& digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<int> value = parseScalePercentage(text);
    const bool isNumber = !text.empty() && allDigits(text);
    require(value.has_value() == isNumber, "exactly the non-empty digit runs are numbers");
    if (!value)
        return 0;

    const std::string largest = std::to_string(std::numeric_limits<int>::max());
    const std::string digits = withoutLeadingZeros(text);
    const bool fits = digits.size() < largest.size() || (digits.size() == largest.size() && digits <= largest);
    require(std::to_string(*value) == (fits ? digits : largest), "the number reads as its value, capped at the largest int");
    return 0;
}
