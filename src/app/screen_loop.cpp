#include "app/screen_loop.h"

#include "library/point_memory.h"
#include "platform/console_window.h"

int runScreenLoop(ProgramState& state, const std::function<ScreenResult()>& quizScreenRun,
                  const std::function<void()>& editorRun)
{
    ScreenResult result = ScreenResult::Reload;
    while (result != ScreenResult::EndProgram) {
        result = quizScreenRun();
        foldMemoryJournal(state.data);  // the run's answers, kept in the journal, go into the memory file
        if (result == ScreenResult::Editor) {
            editorRun();
            state.editorPoints.clear();
        }
    }
    showConsoleWindow();
    return 0;
}
