#include "app/screen_loop.h"

#include "platform/console_window.h"

int runScreenLoop(ProgramState& state, const std::function<ScreenResult()>& quizScreenRun,
                  const std::function<void()>& editorRun)
{
    ScreenResult result = ScreenResult::Reload;
    while (result != ScreenResult::EndProgram) {
        result = quizScreenRun();
        if (result == ScreenResult::Editor) {
            editorRun();
            state.editorPoints.clear();
        }
    }
    showConsoleWindow();
    return 0;
}
