"""Steps shared by the editor scenarios: pressing the chooser page's controls and working in the editor
window, whose coordinates are map-image pixels stretched to the window."""


from harness import WAIT_SECONDS, find_windows, pause, wait_until, xdotool
from layout import MENU_DESIGN_SIZE, edit_icon, to_window

RETRY_QUESTION = "Zapisywanie plikow nie powiodlo sie, czy chcesz sprobowac ponownie (T/N)\n"
WRONG_ANSWER_HINT = "Nieprawidlowa odpowiedz, wpisz T jesli chcesz sprobowa\xe6 ponownie lub N jesli nie\n"


def hold_on_menu(program, design_point):
    """Presses the left button over a chooser control and keeps it held (the chooser polls the button,
    and only while the menu window has the focus)."""
    menu = program.window("Menu")
    menu.focus()
    menu.press(*to_window(menu, MENU_DESIGN_SIZE, design_point))


def open_editor_with_edit_icon(program, index):
    """Hands catalogue entry `index` to the editor through its edit icon; returns the editor window."""
    map_window = program.window()
    hold_on_menu(program, edit_icon(index))
    try:
        return program.window(other_than=map_window)
    finally:
        xdotool("mouseup", 1)


def wait_for_dialog(title="Wybierz mapke", timeout=WAIT_SECONDS):
    return wait_until(lambda: (find_windows(title) or [None])[0], timeout, what="the file dialog")


def choose_in_dialog(dialog, path):
    """Types the path into the dialog's location field, as a user would."""
    dialog.focus()
    xdotool("key", "ctrl+l")
    pause(0.3)
    xdotool("type", "--delay", 20, path)
    pause(0.3)
    xdotool("key", "Return")


def click_image(window, image_size, point):
    window.click(*to_window(window, image_size, point))
