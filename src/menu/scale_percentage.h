#pragma once

#include <optional>
#include <string>

// The percentage typed into a scale entry: decimal digits only. Nothing for an empty text or one holding
// anything but digits; a number too large for an int reads as the largest int.
std::optional<int> parseScalePercentage(const std::string& text);
