#include "editor/save_prompt.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const std::string question = "Zapisywanie plikow nie powiodlo sie, czy chcesz sprobowac ponownie (T/N)\n";
const std::string hint = "Nieprawidlowa odpowiedz, wpisz T jesli chcesz sprobowa\xE6 ponownie lub N jesli nie\n";

struct PromptCase {
    const char* answers;
    int failuresBeforeSuccess;  // how many calls of the save fail before one succeeds
    int result;
    int saveCalls;
    std::string console;
    friend void PrintTo(const PromptCase& c, std::ostream* os) { *os << '"' << c.answers << '"'; }
};

class SaveRetryPrompt : public ::testing::TestWithParam<PromptCase> {};

TEST_P(SaveRetryPrompt, AsksUntilTheSaveWorksOrTheUserGivesUp)
{
    const PromptCase& c = GetParam();
    std::istringstream answers(c.answers);
    std::ostringstream console;
    int calls = 0;
    const int result = saveWithRetryPrompt([&] { return ++calls > c.failuresBeforeSuccess; }, answers, console);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(calls, c.saveCalls);
    EXPECT_EQ(console.str(), c.console);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SaveRetryPrompt,
    ::testing::Values(PromptCase{"", 0, 0, 1, ""},
                      PromptCase{"T\n", 1, 0, 2, question},
                      PromptCase{"T T\n", 2, 0, 3, question + question},
                      PromptCase{"N\n", 5, -1, 1, question},
                      PromptCase{"t\nN\n", 5, -1, 1, question + hint},
                      PromptCase{"Tak n T\n", 1, 0, 2, question + hint + hint},
                      PromptCase{"", 5, -1, 1, question},
                      PromptCase{"x\n", 5, -1, 1, question + hint},
                      PromptCase{"T\n", 5, -1, 2, question + question}));

}  // namespace
