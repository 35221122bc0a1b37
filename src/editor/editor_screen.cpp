#include "editor/editor_screen.h"

int edytor()
{
    return -1;
}
