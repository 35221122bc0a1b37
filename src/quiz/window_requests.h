#pragma once
// What the event logic asks the window layer to do with the two windows.

enum class MenuWindowChange {
    None,
    Show,
    Hide,
    HideOnClose,  // the menu window's close button: the same as Hide, with the contexts swapped first
};

struct WindowRequests {
    MenuWindowChange menuChange = MenuWindowChange::None;
    bool restoreMenuDesignSize = false;  // left Ctrl + left Shift + Return in the menu window
    bool closeWindows = false;           // Escape or the map window's close button: the run ends
};
