#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

inline constexpr int exitCodeUsage = 2;

// The program takes no arguments but --version. Returns the exit code when the arguments end the program
// at once (the version printed on `out`, or a usage line on `errors` for anything else), or nothing when
// the program starts as usual.
std::optional<int> handleCommandLine(const std::vector<std::string>& arguments, const std::string& version,
                                     std::ostream& out, std::ostream& errors);
