#include "app/screen_loop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using R = ScreenResult;

TEST(ScreenLoop, RunsEditorOnlyForItsResultAndEndsTheProgram)
{
    ProgramState state{DataFolder(std::filesystem::temp_directory_path() / "mapownik-no-files")};  // none read
    const std::vector<ScreenResult> results{R::Reload, R::Editor, R::Reload, R::Editor, R::EndProgram};
    std::string trace;
    std::size_t next = 0;
    const int exitCode = runScreenLoop(
        state,
        [&] {
            trace += "Q";
            EXPECT_TRUE(state.editorPoints.empty()) << "a quiz run after an editor run";
            return results[next++];
        },
        [&] {
            trace += "E";
            state.editorPoints.push_back({{1, 2}, {1.f, 2.f}, "p"});
        });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(trace, "QQEQQEQ");
    EXPECT_TRUE(state.editorPoints.empty());
}

}  // namespace
