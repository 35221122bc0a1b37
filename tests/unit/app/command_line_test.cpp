#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    std::optional<int> exitCode;
    std::string out;
    std::string errors;
};

Outcome run(const std::vector<std::string>& arguments)
{
    std::ostringstream out, errors;
    const auto exitCode = handleCommandLine(arguments, "1.2.3", out, errors);
    return {exitCode, out.str(), errors.str()};
}

TEST(CommandLine, WithoutArgumentsTheProgramStartsAndPrintsNothing)
{
    const Outcome outcome = run({});
    EXPECT_FALSE(outcome.exitCode.has_value());
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.errors, "");
}

TEST(CommandLine, VersionIsPrintedAndEndsTheProgram)
{
    const Outcome outcome = run({"--version"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, "mapownik 1.2.3\n");
    EXPECT_EQ(outcome.errors, "");
}

TEST(CommandLine, AnyOtherArgumentsAreRefusedWithTheUsageLine)
{
    const std::vector<std::vector<std::string>> refused{
        {"-v"}, {"--help"}, {"--versio"}, {"--version="}, {"Files"}, {""}, {"--version", "--version"},
        {"--version", "x"}, {"x", "--version"}};
    for (const auto& arguments : refused) {
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.exitCode, exitCodeUsage) << arguments[0];
        EXPECT_EQ(outcome.out, "") << arguments[0];
        EXPECT_EQ(outcome.errors, "usage: mapownik [--version]\n") << arguments[0];
    }
}

} // namespace
