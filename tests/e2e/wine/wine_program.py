"""The packed Windows program (build/windows/mapownik-windows.zip) run under Wine by the end-to-end
harness: the zip is unpacked once per test module, and every program of the module shares one Wine
prefix. A scenario module imports setUpModule and tearDownModule from here."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest
import zipfile

import harness
from editor_flow import hold_on_menu
from harness import EndToEndTest, Program, limit, near_colour, pause, wait_until, xdotool
from layout import ADD_MAP_LABEL, to_window

WINE = os.environ.get("MAPOWNIK_WINE") or "wine"
WINESERVER = shutil.which("wineserver") or "wineserver"
PACKED_PROGRAM = os.environ.get("MAPOWNIK_WINDOWS_ZIP", "")
# No Mono or Gecko installer dialog while a prefix is set up, no Wine diagnostics in the program's errors,
# no Linux desktop entries made for the shortcuts a setup program makes (the tool that makes them can
# keep a silent install from ending).
WINE_ENVIRONMENT = {"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d"}

DIALOG_TITLE = "Open"  # Wine's own title for a file-open dialog that names none
PRESS_ATTEMPTS = 4

_folders = []


def unpacked_folder():
    """The folder the zip was unpacked into: mapownik.exe and Files/."""
    return os.path.dirname(harness.BINARY)


def setUpModule():
    if not PACKED_PROGRAM:
        raise unittest.SkipTest("MAPOWNIK_WINDOWS_ZIP is not set")
    unpacked = tempfile.mkdtemp(prefix="mapownik-windows-")
    _folders.append(unpacked)
    with zipfile.ZipFile(PACKED_PROGRAM) as packed:
        packed.extractall(unpacked)
    if "WINEPREFIX" not in os.environ:
        os.environ["WINEPREFIX"] = tempfile.mkdtemp(prefix="mapownik-wineprefix-")
        _folders.append(os.environ["WINEPREFIX"])
    prepare_prefix()
    harness.BINARY = os.path.join(unpacked, "mapownik.exe")


def prepare_prefix():
    """Sets up the Wine prefix WINEPREFIX names for the scenarios and keeps its server running."""
    os.environ.update(WINE_ENVIRONMENT)
    subprocess.run([WINE, "wineboot", "-i"], check=True, capture_output=True, timeout=limit(300))
    keep_user_folders_in_prefix()
    # Wine leaves activating a window to the window manager, and the test display has none: with this,
    # `xdotool windowfocus` makes a window the active one, so that it gets the keys, as on Linux.
    subprocess.run([WINE, "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "UseTakeFocus", "/d", "N", "/f"],
                   check=True, capture_output=True, timeout=limit(120))
    # A server that stays between the programs saves each start the server's own.
    subprocess.run([WINESERVER, "-p"], check=True, timeout=limit(60))


def keep_user_folders_in_prefix():
    """A new prefix links the user's Desktop, Documents and the like to the Linux home folder: each becomes
    a folder of the prefix's own, so that what a scenario puts there (a desktop shortcut) stays in it."""
    users = os.path.join(os.environ["WINEPREFIX"], "drive_c", "users")
    for user in os.listdir(users):
        for name in os.listdir(os.path.join(users, user)):
            folder = os.path.join(users, user, name)
            if os.path.islink(folder):
                os.unlink(folder)
                os.mkdir(folder)


def stop_wine():
    subprocess.run([WINESERVER, "-k"], capture_output=True, timeout=limit(60))
    subprocess.run([WINESERVER, "-w"], capture_output=True, timeout=limit(60))


def tearDownModule():
    stop_wine()
    for folder in _folders:
        shutil.rmtree(folder, ignore_errors=True)


def windows_path(path):
    """How a Windows program names a Linux path: Wine's drive Z: is the Linux root."""
    return "Z:" + path.replace("/", "\\")


def msvcrt_rand_values(count):
    """rand() of the Windows C library after srand(0): a linear congruential generator whose seed is
    updated as seed * 214013 + 2531011 and whose value is bits 16 to 30 of the seed."""
    seed, values = 0, []
    for _ in range(count):
        seed = (seed * 214013 + 2531011) & 0xFFFFFFFF
        values.append((seed >> 16) & 0x7FFF)
    return values


def type_slowly_where_no_key_has_it(text):
    """Types the text into the focused window. For a letter no key of the keyboard has (ą, Ł), xdotool
    gives a spare key that letter for the moment, and Wine reads the new keyboard map some time later: such
    letters go one at a time, with time for Wine between them."""
    for run in re.findall(r"[\x00-\x7f]+|[^\x00-\x7f]", text):
        if run.isascii():
            xdotool("type", "--delay", 20, run)
        else:
            pause(0.3)
            xdotool("type", "--delay", 200, run)
            pause(0.3)


def act_on_menu(program, action, done, what, focused=False):
    """Does `action` on the menu window until `done()` holds; returns what it gave. The menu's controls act
    only while the menu window has the focus, which Wine hands over some time after the X focus moved, and
    not every time: the action is tried again, after giving the focus once more, while it has no effect.
    With `focused`, the first try is made at once, on the focus the menu window already has."""
    for attempt in range(PRESS_ATTEMPTS):
        if attempt > 0 or not focused:
            program.window("Menu").focus()
            pause(1)
        try:
            action()
            return wait_until(done, timeout=5, what=what)
        except AssertionError:
            if attempt == PRESS_ATTEMPTS - 1:
                raise
        finally:
            xdotool("mouseup", 1)


def open_file_dialog(program):
    """Presses "Dodaj mapke" and returns Wine's file dialog once it is open."""
    return act_on_menu(program, lambda: hold_on_menu(program, ADD_MAP_LABEL),
                       lambda: (harness.find_windows(DIALOG_TITLE) or [None])[0], "the file dialog")


def pick_in_dialog(program, dialog, map_window, typed_path, image_size, colour):
    """Types the path into Wine's file dialog and returns the editor window once it shows the image (of
    that size, in that colour)."""
    dialog.focus()
    pause(0.5)
    type_slowly_where_no_key_has_it(typed_path)
    xdotool("key", "Return")
    editor = program.window(other_than=map_window)
    # Above the prompt, which takes two rows across an image this narrow.
    wait_until(lambda: near_colour(editor.screenshot().pixel(*map(int, to_window(editor, image_size, (150, 20)))),
                                   colour), what="the picked image in the editor")
    return editor


def open_editor_on(program, map_window, typed_path, image_size, colour):
    """Presses "Dodaj mapke", picks the typed path in Wine's file dialog and returns the editor window."""
    return pick_in_dialog(program, open_file_dialog(program), map_window, typed_path, image_size, colour)


def transient_for(window):
    """The window an X window stays above (WM_TRANSIENT_FOR), or None."""
    output = subprocess.run(["xprop", "-id", str(window.wid), "WM_TRANSIENT_FOR"], capture_output=True, text=True,
                            timeout=limit(15)).stdout
    found = re.search(r"window id # (0x[0-9a-f]+)", output)
    return int(found.group(1), 16) if found else None


def end_with_escape(program, window):
    """Presses Escape in the map window until the program ends; returns its exit code. Showing the menu
    window made it the active one, and Wine hands the focus back to the map window some time after the X
    focus moved, so Escape is pressed again until the program ends. On a busy machine the program may still
    be ending when the map window has gone: then it is only waited for."""
    for attempt in range(PRESS_ATTEMPTS):
        if not program.has_window("Mapownik"):
            break
        window.hold_key("Escape")
        try:
            program.wait_exit(timeout=5)
            break
        except AssertionError:
            if attempt == PRESS_ATTEMPTS - 1:
                raise
    return program.wait_exit()


class WineProgram(Program):
    """The Windows C library writes its console streams in text mode, every "\\n" as "\\r\\n"; the
    scenarios compare messages in their Linux form."""

    def command(self):
        return [WINE, harness.BINARY]

    def output(self):
        return super().output().replace("\r\n", "\n")

    def errors(self):
        return super().errors().replace("\r\n", "\n")


class WineTest(EndToEndTest):
    program_class = WineProgram

    def start_settled(self, map_size, menu_shown=False, **start_options):
        """Starts the program and returns it with its map window once start-up has settled. Windows shows
        a new window at once, so the map window first appears at the image's size, and the menu window
        appears until the program hides it, or docks it beside the map window when it is shown."""
        program = self.start(**start_options)
        window = program.window()

        def settled():
            if window.size() != tuple(map_size):
                return False
            menus = harness.find_windows("Menu", program.process.pid)
            if not menu_shown:
                return not menus
            x, _, width, _ = window.geometry()
            return any(menu.geometry()[0] >= x + width for menu in menus)

        wait_until(settled, what="the map window at %s, the menu window %s" % (map_size, "docked" if menu_shown else "hidden"))
        pause(0.5)
        return program, window

    @staticmethod
    def is_colour(actual, expected, tolerance=3):
        return all(abs(a - e) <= tolerance for a, e in zip(actual, expected))

    def use_packed_library(self):
        """Gives the data directory the library that the zip holds."""
        shutil.copytree(os.path.join(unpacked_folder(), "Files"), self.data.files, dirs_exist_ok=True)
