"""The setup program under Wine, as a school deploys it: a silent install into a fresh prefix; the
Start-menu shortcut and the "Apps & features" entry; the program started from the shortcut paints the
bundled map and keeps the user's own library in the profile's application data; an image picked from a
folder named in Polish reaches the editor and is saved into that library; the uninstaller removes the
program and leaves the library. Beside it, in the same prefix: an install for the current user alone into
their own programs folder, with the desktop shortcut asked for, started and uninstalled; and the pages in
Polish or English as the user's language is."""

import collections
import getpass
import os
import shutil
import signal
import struct
import subprocess
import tempfile
import unittest

import harness
from editor_flow import click_image
from harness import limit, settings_text, wait_until, write_png, xdotool
from layout import save_button, to_window
from wine_program import WINE, WineProgram, WineTest, open_editor_on, prepare_prefix, stop_wine

SETUP = os.environ.get("MAPOWNIK_WINDOWS_SETUP", "")
VERSION_FILE = os.path.join(os.environ.get("MAPOWNIK_SOURCE_DIR", ""), "VERSION")
UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Mapownik"
USER = getpass.getuser()
Install = collections.namedtuple("Install", "folder start_menu desktop registry mode")
# Run by root under Wine the setup program has the rights it asks for, so it installs for all users unless
# told otherwise.
FOR_ALL_USERS = Install(("Program Files", "Mapownik"),
                        ("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", "Mapownik.lnk"),
                        ("users", "Public", "Desktop", "Mapownik.lnk"), "HKLM", "AllUsers")
FOR_THE_USER = Install(("users", USER, "AppData", "Local", "Programs", "Mapownik"),
                       ("users", USER, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                        "Mapownik.lnk"),
                       ("users", USER, "Desktop", "Mapownik.lnk"), "HKCU", "CurrentUser")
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
    harness.BINARY = in_drive_c(*FOR_ALL_USERS.folder, "mapownik.exe")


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


def registry_value(install, name):
    """A value of the program's entry in "Apps & features"."""
    output = subprocess.run([WINE, "reg", "query", install.registry + "\\" + UNINSTALL_KEY, "/v", name], check=True,
                            capture_output=True, timeout=harness.limit(60)).stdout.decode("utf-8", "replace")
    line = next(line for line in output.splitlines() if line.strip().startswith(name))
    return line.split(None, 2)[2].strip()


def has_registry_entry(install):
    return subprocess.run([WINE, "reg", "query", install.registry + "\\" + UNINSTALL_KEY], capture_output=True,
                          timeout=harness.limit(60)).returncode == 0


def installed_program_running(install):
    """Whether the installed program runs in this test's prefix: a Windows process's command line is the
    program's Windows path."""
    program = as_windows(install.folder + ("mapownik.exe",)).encode()
    prefix = ("WINEPREFIX=" + os.environ["WINEPREFIX"]).encode()
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as cmdline, open("/proc/%s/environ" % pid, "rb") as environ:
                if cmdline.read().startswith(program) and prefix in environ.read().split(b"\0"):
                    return True
        except OSError:
            continue
    return False


def read_shortcut(path):
    """(target, icon file, icon index) of a Windows shortcut (.lnk): the target is the local path of its link
    information, the icon the location among its strings (UTF-16, each after its length)."""
    with open(path, "rb") as shortcut:
        data = shortcut.read()
    flags, = struct.unpack_from("<I", data, 0x14)
    icon_index, = struct.unpack_from("<i", data, 0x38)
    at = 0x4C  # after the header
    if flags & 0x1:  # an item id list
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = None
    if flags & 0x2:  # link information
        size, _, _, _, local_path = struct.unpack_from("<5I", data, at)
        target = data[at + local_path:data.index(b"\0", at + local_path)].decode("latin-1")
        at += size
    icon = None
    # Name, relative path, working folder, arguments, icon location: each there when its flag is set.
    for flag in (0x4, 0x8, 0x10, 0x20, 0x40):
        if flags & flag:
            count, = struct.unpack_from("<H", data, at)
            text = data[at + 2:at + 2 + 2 * count].decode("utf-16-le").rstrip("\0")
            at += 2 + 2 * count
            if flag == 0x40:
                icon = text
    return target, icon, icon_index


class ShortcutProgram(WineProgram):
    """The program as the Start menu starts it: through its shortcut, in the folder the shortcut names.
    The process started is Wine's `start`, which ends once it has started the program; the program's
    windows name the program's own process."""

    install = FOR_ALL_USERS

    def command(self):
        return [WINE, "start", as_windows(self.install.start_menu)]

    def window_owner(self):
        return None

    def running(self):
        return self.process.poll() is None or installed_program_running(self.install)


class UserShortcutProgram(ShortcutProgram):
    install = FOR_THE_USER


class InstalledProgram(WineTest):
    def setUp(self):
        super().setUp()
        # Each install starts with a profile the program never ran in.
        shutil.rmtree(os.path.dirname(in_drive_c(*LIBRARY)), ignore_errors=True)

    def first_start_from_the_shortcut(self, bundled_map):
        program = self.start()
        window = program.window()
        # Most of a map is sea or land of one colour, which stays the most common one however it is scaled.
        expected = most_common_colour(png_pixels(os.path.join(harness.BUNDLED_FILES, "Maps", bundled_map + ".png")))
        wait_until(lambda: harness.near_colour(most_common_colour(window.screenshot().rgb), expected),
                   what="the bundled map %s painted" % bundled_map)

    def start_and_find_the_library(self):
        """Starts the installed program from its Start-menu shortcut, in a profile it never ran in, and
        checks the bundled map painted and the bundled library copied to the profile; returns the bundled
        catalogue. The program is ended."""
        with open(os.path.join(harness.BUNDLED_FILES, "mapnames.txt")) as catalogue:
            bundled_catalogue = catalogue.read()
        self.first_start_from_the_shortcut(bundled_catalogue.split()[0])
        with open(os.path.join(in_drive_c(*LIBRARY), "mapnames.txt")) as catalogue:
            self.assertEqual(catalogue.read(), bundled_catalogue)
        stop_wine()
        return bundled_catalogue

    def uninstall(self, install):
        """Runs the uninstaller silently. It runs from a copy of itself and ends after the one started here."""
        wine(as_windows(install.folder + ("uninstall.exe",)), "/" + install.mode, "/S")
        wait_until(lambda: not os.path.exists(in_drive_c(*install.folder)), what="the program folder removed")
        self.assertFalse(os.path.exists(in_drive_c(*install.start_menu)), "the Start-menu shortcut")
        self.assertFalse(os.path.exists(in_drive_c(*install.desktop)), "the desktop shortcut")
        self.assertFalse(has_registry_entry(install), "the Apps & features entry")


class InstalledUnderWine(InstalledProgram):
    program_class = ShortcutProgram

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
        install = FOR_ALL_USERS
        self.assertTrue(os.path.isfile(in_drive_c(*install.start_menu)), "the Start-menu shortcut")
        self.assertFalse(os.path.exists(in_drive_c(*install.desktop)), "a desktop shortcut nobody asked for")
        with open(VERSION_FILE) as version:
            self.assertEqual(registry_value(install, "DisplayVersion"), version.readline().strip())
        self.assertEqual(registry_value(install, "Publisher"), "Mapownik developers")
        self.assertGreater(int(registry_value(install, "EstimatedSize"), 16), 1000)  # in kilobytes

        bundled_catalogue = self.start_and_find_the_library()
        library = in_drive_c(*LIBRARY)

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

        self.uninstall(install)
        self.assertTrue(os.path.isfile(os.path.join(library, "Maps", PICKED_NAME + ".png")), "the user's own map")
        with open(os.path.join(library, "mapnames.txt"), encoding="utf-8") as catalogue:
            self.assertEqual(catalogue.read(), bundled_catalogue + PICKED_NAME + "\n")


class InstalledForTheUserUnderWine(InstalledProgram):
    program_class = UserShortcutProgram

    def test_installed_for_the_user_alone_with_a_desktop_shortcut_started_and_uninstalled(self):
        install = FOR_THE_USER
        wine(SETUP, "/S", "/CurrentUser", "/DesktopShortcut")
        program = as_windows(install.folder + ("mapownik.exe",))
        self.assertEqual(registry_value(install, "InstallMode"), "CurrentUser")
        self.assertEqual(registry_value(install, "InstallLocation"), as_windows(install.folder))
        self.assertTrue(os.path.isdir(in_drive_c(*install.folder, "Bundled", "Maps")))
        for shortcut in (install.start_menu, install.desktop):
            with self.subTest(shortcut=shortcut[-2]):
                self.assertEqual(read_shortcut(in_drive_c(*shortcut)), (program, program, 0))
        self.start_and_find_the_library()
        self.uninstall(install)
        self.assertTrue(os.path.isdir(in_drive_c(*LIBRARY)), "the user's library")


class InstallerPages(unittest.TestCase):
    """The setup program's pages speak the user's language: Polish for a Polish user, English for another.
    The locales are made for the test (the machine may have none but C)."""

    @classmethod
    def setUpClass(cls):
        cls.locales = tempfile.mkdtemp(prefix="mapownik-locales-")
        for name in ("pl_PL", "en_US"):
            subprocess.run(["localedef", "-i", name, "-f", "UTF-8", os.path.join(cls.locales, name + ".UTF-8")],
                           check=True, capture_output=True, timeout=limit(120))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.locales, ignore_errors=True)

    def window_title_of_the_setup_program(self, locale):
        """The title of the setup program's window when the user's language is `locale`. The setup program
        is ended without installing anything."""
        environment = dict(os.environ, LOCPATH=self.locales, LANG=locale, LC_ALL=locale)
        setup = subprocess.Popen([WINE, SETUP], env=environment, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            def title():
                names = [xdotool("getwindowname", window.wid, check=False).strip()
                         for window in harness.find_windows("(Instalator )?Mapownik [0-9.]+.*")]
                return next(iter(names), None)
            return wait_until(title, what="the setup program's window")
        finally:
            os.killpg(setup.pid, signal.SIGKILL)
            setup.wait(limit(60))

    def test_the_pages_are_polish_for_a_polish_user_and_english_for_another(self):
        with open(VERSION_FILE) as version:
            name = "Mapownik " + version.readline().strip()
        for locale, title in (("pl_PL.UTF-8", "Instalator " + name), ("en_US.UTF-8", name + " Setup")):
            with self.subTest(locale=locale):
                self.assertEqual(self.window_title_of_the_setup_program(locale), title)


if __name__ == "__main__":
    unittest.main()
