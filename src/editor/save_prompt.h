#pragma once

#include <functional>
#include <istream>
#include <ostream>

// Calls `save` until it succeeds or the user gives up: after each failure asks on the console whether to
// try again and reads one word, "T" (again) or "N" (give up); any other word is answered with a hint and
// read again. The end of the input gives up like "N". Returns 0 after a successful save, -1 otherwise.
int saveWithRetryPrompt(const std::function<bool()>& save, std::istream& answers, std::ostream& console);
