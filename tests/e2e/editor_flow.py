"""Steps shared by the editor scenarios: pressing the chooser page's controls and working in the editor
window, whose coordinates are map-image pixels stretched to the window."""

import time

from harness import find_windows, wait_until, xdotool

MENU_DESIGN_SIZE = (400, 1000)
EDIT_ICON_SIZE = 25
ADD_MAP_LABEL = (225 + 60, 1000 - 38 + 14)  # inside "Dodaj mapke"
RETRY_QUESTION = "Zapisywanie plikow nie powiodlo sie, czy chcesz sprobowac ponownie (T/N)\n"
WRONG_ANSWER_HINT = "Nieprawidlowa odpowiedz, wpisz T jesli chcesz sprobowa\xe6 ponownie lub N jesli nie\n"


def edit_icon(index):
    """The centre of the edit icon of catalogue entry `index`, in menu design coordinates."""
    return 330 + EDIT_ICON_SIZE // 2, 15 + 35 * index + EDIT_ICON_SIZE // 2


def map_label(row):
    """A point inside the map label drawn in the given row of the chooser page, in menu design coordinates."""
    return 18, 12 + 35 * row + 18


def bin_button(row):
    """The middle of the bin button drawn in the given row of the chooser page."""
    return 372, 15 + 35 * row + 12


def to_window(window, design_size, point):
    """A point of a window's design space (the map image, or the menu layout) in the window's pixels."""
    width, height = window.size()
    return point[0] * width / design_size[0], point[1] * height / design_size[1]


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


def wait_for_dialog(title="Wybierz mapke"):
    return wait_until(lambda: (find_windows(title) or [None])[0], what="the file dialog")


def choose_in_dialog(dialog, path):
    """Types the path into the dialog's location field, as a user would."""
    dialog.focus()
    xdotool("key", "ctrl+l")
    time.sleep(0.3)
    xdotool("type", "--delay", 20, path)
    time.sleep(0.3)
    xdotool("key", "Return")


def click_image(window, image_size, point):
    window.click(*to_window(window, image_size, point))


def save_button(image_size):
    """A point inside "Zapisz mapke", which starts 180 pixels left of the image's right edge."""
    return image_size[0] - 180 + 60, image_size[1] - 60 + 15
