// The hand-off file: the path is its words joined by single blanks, so it never starts or ends with a
// blank, never holds two blanks in a row or any other whitespace, and reading it again changes nothing.

#include "fuzz_check.h"
#include "library/handoff_file.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

bool isOtherWhitespace(char c)
{
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const std::string path = parseHandoffPath(in);
    if (path.empty())
        return 0;
    require(path.front() != ' ' && path.back() != ' ', "no leading or trailing blank");
    require(path.find("  ") == std::string::npos, "no two blanks in a row");
    for (const char c : path)
        require(!isOtherWhitespace(c), "no whitespace but single blanks");

    std::istringstream again(path);
    require(parseHandoffPath(again) == path, "reading the path again gives the same path");
    return 0;
}
