"""The setup program under Wine, as a school deploys it: a silent install into a fresh prefix; the
Start-menu shortcut and the "Apps & features" entry; the program started from the shortcut paints the
bundled map and keeps the user's own library in the profile's application data; an image picked from a
folder named in Polish reaches the editor and is saved into that library; the uninstaller removes the
program and leaves the library."""

import collections
import getpass
import os
import shutil
import subprocess
import tempfile
import unittest

import harness
from editor_flow import click_image
from harness import settings_text, wait_until, write_png
from layout import save_button, to_window
from wine_program import WINE, WineProgram, WineTest, open_editor_on, prepare_prefix, stop_wine

SETUP = os.environ.get("MAPOWNIK_WINDOWS_SETUP", "")
VERSION_FILE = os.path.join(os.environ.get("MAPOWNIK_SOURCE_DIR", ""), "VERSION")
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Mapownik"
# Run by root under Wine the setup program has the rights it asks for, so it installs for all users.
INSTALLED = ("Program Files", "Mapownik")
SHORTCUT = ("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", "Mapownik.lnk")
USER = getpass.getuser()
LIBRARY = ("users", USER, "AppData", "Roaming", "Mapownik", "Files")
PICKED_FOLDER = ("users", USER, "Obrazy", "Łódź mapy")
PICKED_NAME = "mapa_ąę"
PICKED_COLOUR = (90, 160, 210)
PICKED_SIZE = (200, 150)
NEW_POINT = (100, 30)

_prefix = []


def in_drive_c(*parts):
    return os.path.join(os.environ["WINEPREFIX"], "drive_c", *parts)


def as_windows(parts):
    return "C:\\" + "\\".join(parts)


def wine(*arguments):
    """Runs a Windows program to its end. Its output is not kept: processes it starts (Wine's services)
    would hold a pipe open long after it ended."""
    subprocess.run([WINE, *arguments], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=harness.limit(300))


def setUpModule():
    if not SETUP:
        raise unittest.SkipTest("MAPOWNIK_WINDOWS_SETUP is not set")
    os.environ["WINEPREFIX"] = tempfile.mkdtemp(prefix="mapownik-setup-prefix-")
    _prefix.append(os.environ["WINEPREFIX"])
    prepare_prefix()
    wine(SETUP, "/S")
    harness.BINARY = in_drive_c(*INSTALLED, "mapownik.exe")


def tearDownModule():
    stop_wine()
    for folder in _prefix:
        shutil.rmtree(folder, ignore_errors=True)


def most_common_colour(rgb):
    pixels = collections.Counter(rgb[i:i + 3] for i in range(0, len(rgb) - 2, 3))
    return tuple(pixels.most_common(1)[0][0])


def png_pixels(path):
    return subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True, capture_output=True,
                          timeout=harness.limit(60)).stdout


def registry_value(name):
    """A value of the program's entry in "Apps & features"."""
    output = subprocess.run([WINE, "reg", "query", UNINSTALL_KEY, "/v", name], check=True, capture_output=True,
                            timeout=harness.limit(60)).stdout.decode("utf-8", "replace")
    line = next(line for line in output.splitlines() if line.strip().startswith(name))
    return line.split(None, 2)[2].strip()


def installed_program_running():
    """Whether the installed program runs in this test's prefix: a Windows process's command line is the
    program's Windows path."""
    program = as_windows(INSTALLED + ("mapownik.exe",)).encode()
    prefix = ("WINEPREFIX=" + os.environ["WINEPREFIX"]).encode()
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as cmdline, open("/proc/%s/environ" % pid, "rb") as environ:
                if cmdline.read().startswith(program) and prefix in environ.read().split(b"\0"):
                    return True
        except OSError:
            continue
    return False


class ShortcutProgram(WineProgram):
    """The program as the Start menu starts it: through its shortcut, in the folder the shortcut names.
    The process started is Wine's `start`, which ends once it has started the program; the program's
    windows name the program's own process."""

    def command(self):
        return [WINE, "start", as_windows(SHORTCUT)]

    def window_owner(self):
        return None

    def running(self):
        return self.process.poll() is None or installed_program_running()


class InstalledUnderWine(WineTest):
    program_class = ShortcutProgram

    def first_start_from_the_shortcut(self, bundled_map):
        program = self.start()
        window = program.window()
        # Most of a map is sea or land of one colour, which stays the most common one however it is scaled.
        expected = most_common_colour(png_pixels(os.path.join(harness.BUNDLED_FILES, "Maps", bundled_map + ".png")))
        wait_until(lambda: harness.near_colour(most_common_colour(window.screenshot().rgb), expected),
                   what="the bundled map %s painted" % bundled_map)

    def add_the_picked_map(self):
        program = self.start()
        map_window = program.window()
        editor = open_editor_on(program, map_window, as_windows(PICKED_FOLDER + (PICKED_NAME + ".png",)),
                                PICKED_SIZE, PICKED_COLOUR)
        click_image(editor, PICKED_SIZE, NEW_POINT)
        editor.key("shift+l", "o", "d", "z", "Return")
        click_image(editor, PICKED_SIZE, save_button(PICKED_SIZE))
        next_run = program.window(other_than=editor)
        spot = tuple(map(int, to_window(next_run, PICKED_SIZE, (150, 60))))
        wait_until(lambda: harness.near_colour(next_run.screenshot().pixel(*spot), PICKED_COLOUR),
                   what="the new map, read from the library under its Polish name")

    def test_installed_started_from_the_start_menu_saving_into_the_profile_and_uninstalled(self):
        self.assertTrue(os.path.isfile(in_drive_c(*SHORTCUT)), "the Start-menu shortcut")
        with open(VERSION_FILE) as version:
            self.assertEqual(registry_value("DisplayVersion"), version.readline().strip())
        self.assertEqual(registry_value("Publisher"), "Mapownik developers")
        self.assertGreater(int(registry_value("EstimatedSize"), 16), 1000)  # in kilobytes

        with open(os.path.join(harness.BUNDLED_FILES, "mapnames.txt")) as catalogue:
            bundled_catalogue = catalogue.read()
        self.first_start_from_the_shortcut(bundled_catalogue.split()[0])
        library = in_drive_c(*LIBRARY)
        with open(os.path.join(library, "mapnames.txt")) as catalogue:
            self.assertEqual(catalogue.read(), bundled_catalogue)
        stop_wine()

        # The menu window shown on the chooser page, as the user left it.
        with open(os.path.join(library, "Settings.txt")) as settings:
            numbers = [int(value) for value in settings.read().split()]
        with open(os.path.join(library, "Settings.txt"), "w") as settings:
            settings.write(settings_text(numbers[0], numbers[1], numbers[2], numbers[3], 1, 1, numbers[6], numbers[7]))
        picked = in_drive_c(*PICKED_FOLDER, PICKED_NAME + ".png")
        os.makedirs(os.path.dirname(picked))
        write_png(picked, PICKED_SIZE[0], PICKED_SIZE[1], PICKED_COLOUR)
        self.add_the_picked_map()
        with open(os.path.join(library, "mapnames.txt"), encoding="utf-8") as catalogue:
            self.assertEqual(catalogue.read(), bundled_catalogue + PICKED_NAME + "\n")
        with open(os.path.join(library, "Names", PICKED_NAME + ".txt"), encoding="utf-8") as points:
            name, x, y = points.read().split()
        # Where the click lands in the image depends on how Wine sizes the editor window for it.
        self.assertEqual(name, "Lodz")
        self.assertLessEqual(max(abs(int(x) - NEW_POINT[0]), abs(int(y) - NEW_POINT[1])), 3)
        with open(picked, "rb") as source, open(os.path.join(library, "Maps", PICKED_NAME + ".png"), "rb") as copy:
            self.assertEqual(copy.read(), source.read())
        stop_wine()

        # The uninstaller runs from a copy of itself and ends after the one started here.
        wine(as_windows(INSTALLED + ("uninstall.exe",)), "/AllUsers", "/S")
        wait_until(lambda: not os.path.exists(in_drive_c(*INSTALLED)), what="the program folder removed")
        self.assertFalse(os.path.exists(in_drive_c(*SHORTCUT)))
        self.assertNotEqual(subprocess.run([WINE, "reg", "query", UNINSTALL_KEY], capture_output=True,
                                           timeout=harness.limit(60)).returncode, 0, "the Apps & features entry")
        self.assertTrue(os.path.isfile(os.path.join(library, "Maps", PICKED_NAME + ".png")), "the user's own map")
        with open(os.path.join(library, "mapnames.txt"), encoding="utf-8") as catalogue:
            self.assertEqual(catalogue.read(), bundled_catalogue + PICKED_NAME + "\n")


if __name__ == "__main__":
    unittest.main()
