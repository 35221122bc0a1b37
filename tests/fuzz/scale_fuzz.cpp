// The number typed into a scale entry: only a text of decimal digits with at most one decimal point or
// comma, holding at least one digit, is a number, and it reads as its value in millionths of a percent,
// capped at 100 000 000 %.

#include "fuzz_check.h"
#include "menu/scale_percentage.h"
#include "menu/scale_sizes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isNumberText(const std::string& text)
{
    const std::size_t separators = std::count(text.begin(), text.end(), '.') + std::count(text.begin(), text.end(), ',');
    const bool onlyDigitsAndSeparators =
        std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == '.' || c == ','; });
    return onlyDigitsAndSeparators && separators <= 1 && std::any_of(text.begin(), text.end(), isDigit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<long long> value = parseScalePercentage(text);
    require(value.has_value() == isNumberText(text), "exactly digits with at most one separator are numbers");
    if (!value)
        return 0;
    require(*value >= 0 && *value <= 100000000 * percentMillionths, "the value lies between 0 and the cap");
    const std::size_t separator = text.find_first_of(".,");
    const std::string wholeDigits = text.substr(0, separator);
    const std::string leading = wholeDigits.substr(0, std::min<std::size_t>(wholeDigits.size(), 20));
    if (wholeDigits.size() <= 8 && !wholeDigits.empty())
        require(*value / percentMillionths == std::stoll(leading), "the whole percent reads as its digits");
    return 0;
}
