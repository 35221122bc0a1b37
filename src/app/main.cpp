#include "app/quiz_screen.h"
#include "app/screen_loop.h"
#include "editor/editor_screen.h"

#include <iostream>

int main()
{
    // Messages are few and the user should see each at once, even when the console is a file or a pipe.
    std::cout.setf(std::ios::unitbuf);
    ProgramState state;
    Resources resources;
    return runScreenLoop(
        state, [&] { return mainmain(state, resources); }, [&] { edytor(state, resources); });
}
