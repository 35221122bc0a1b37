#include "app/screen_loop.h"

#include "app/globals.h"
#include "platform/console_window.h"

int runScreenLoop(const std::function<int()>& quizScreenRun, const std::function<int()>& editorRun)
{
    int result = 0;
    while (result >= 0) {
        result = quizScreenRun();
        if (result == screenResultEditor) {
            editorRun();
            punkty_o.clear();
            punkty_r.clear();
        }
    }
    showConsoleWindow();
    return 0;
}
