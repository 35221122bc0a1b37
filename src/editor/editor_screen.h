#pragma once

// One editor run: opens the image named by the hand-off file, lets the user place and name points and
// saves the map into the library. Returns 0 after a save, -1 otherwise.
int edytor();
