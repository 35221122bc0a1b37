#include "app/globals.h"
#include "app/screen_loop.h"
#include "editor/editor_screen.h"
#include "quiz/quiz_screen.h"

int main()
{
    font.loadFromFile("Files/consola.ttf");
    return runScreenLoop(mainmain, edytor);
}
