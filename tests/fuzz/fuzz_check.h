#pragma once
// What a fuzz target does when a property fails: say which one and abort, so libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

inline void require(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property failed: %s\n", property);
    std::abort();
}
