#include "editor/save_prompt.h"

#include <string>

namespace {

// The one letter outside ASCII, the c with an acute accent, is the Windows-1250 byte 0xE6.
const char* const retryQuestion = "Zapisywanie plikow nie powiodlo sie, czy chcesz sprobowac ponownie (T/N)\n";
const char* const wrongAnswerHint =
    "Nieprawidlowa odpowiedz, wpisz T jesli chcesz sprobowa\xE6 ponownie lub N jesli nie\n";

// True for "T", false for "N" or the end of the input.
bool userWantsRetry(std::istream& answers, std::ostream& console)
{
    std::string answer;
    while (answers >> answer) {
        if (answer == "T")
            return true;
        if (answer == "N")
            return false;
        console << wrongAnswerHint;
    }
    return false;
}

}  // namespace

int saveWithRetryPrompt(const std::function<bool()>& save, std::istream& answers, std::ostream& console)
{
    while (!save()) {
        console << retryQuestion;
        if (!userWantsRetry(answers, console))
            return -1;
    }
    return 0;
}
