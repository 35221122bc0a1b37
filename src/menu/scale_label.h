#pragma once

#include <string>

inline const char* const widthLabelPrefix = "Skala szerokosci okna: ";
inline const char* const heightLabelPrefix = "Skala wysokosci okna: ";

// A scale label: the prefix, the scale in percent to one decimal (truncated, written with default
// stream formatting, so 1.009 gives 100.9 and 1.0 gives 100) and "%".
std::string scaleLabelText(const std::string& prefix, float scale);
