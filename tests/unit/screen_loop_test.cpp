#include "app/globals.h"
#include "app/screen_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ScreenLoop, RunsEditorOnlyForItsResultAndEndsOnNegative)
{
    std::vector<int> results{1, 2137, 1, 2137, -1};
    std::string trace;
    std::size_t next = 0;
    const int exitCode = runScreenLoop(
        [&] {
            trace += "Q";
            return results[next++];
        },
        [&] {
            trace += "E";
            punkty_o.push_back({{1, 2}, "p"});
            punkty_r.emplace_back();
            return 0;
        });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(trace, "QQEQQEQ");
    EXPECT_TRUE(punkty_o.empty());
    EXPECT_TRUE(punkty_r.empty());
}

TEST(ScreenLoop, ListsAreClearedEvenWhenEditorFails)
{
    int runs = 0;
    runScreenLoop([&] { return ++runs == 1 ? 2137 : -1; },
                  [] {
                      punkty_o.push_back({{3, 4}, "q"});
                      return -1;
                  });
    EXPECT_TRUE(punkty_o.empty());
}

}  // namespace
