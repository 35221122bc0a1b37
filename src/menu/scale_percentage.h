#pragma once

#include <optional>
#include <string>

// The percentage typed into a scale entry, in millionths of a percent (percentMillionths): decimal digits
// with at most one decimal point or comma ("50.5" and "75,5" as written, "50." as 50). Nothing for an empty
// text, a lone separator or one holding anything else; digits after the sixth decimal are dropped, and a
// percentage beyond 100 000 000 (which no window can take) reads as that.
std::optional<long long> parseScalePercentage(const std::string& text);
