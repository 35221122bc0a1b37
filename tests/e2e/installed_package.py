"""The Debian package installed on this machine, as a user meets it: the menu entry starts the program on
the bundled maps in a new user's own library, and removing the package leaves that library alone.

Not one of the CTest scenarios: scripts/test-package.sh builds the package and runs this with MAPOWNIK_DEB
naming it. It installs and removes the package, so it needs root (or sudo)."""

import os
import shlex
import shutil
import signal
import subprocess
import tempfile
import unittest

from harness import SOURCE_DIR, WAIT_SECONDS, file_tree, find_windows, keep_display_open, limit, wait_until

PACKAGE_FILE = os.environ.get("MAPOWNIK_DEB", "")
DESKTOP_ENTRY = "/usr/share/applications/io.github.mapownik.mapownik.desktop"
LAUNCHER = "/usr/games/mapownik"
INSTALLED_LIBRARY = "/usr/share/mapownik/Files"
SUDO = [] if os.geteuid() == 0 else ["sudo"]
RED = (255, 0, 0)


def apt_get(*arguments):
    subprocess.run(SUDO + ["env", "DEBIAN_FRONTEND=noninteractive", "apt-get", "-o", "DPkg::Lock::Timeout=900",
                           "-y", "-qq", *arguments], check=True, capture_output=True, timeout=limit(1200))


def remove_package_if_installed():
    status = subprocess.run(["dpkg-query", "--show", "--showformat=${Status}", "mapownik"], capture_output=True,
                            text=True).stdout
    if status == "install ok installed":
        apt_get("remove", "mapownik")


def desktop_entry_command():
    """The Exec line of the installed menu entry, split as the desktop splits it (it has no field codes)."""
    with open(DESKTOP_ENTRY, encoding="utf-8") as entry:
        lines = [line.strip() for line in entry]
    command = next(line[len("Exec="):] for line in lines if line.startswith("Exec="))
    return shlex.split(command)


def source_version():
    with open(os.path.join(SOURCE_DIR, "VERSION")) as f:
        return f.read().strip()


def bundled_points(name):
    with open(os.path.join(SOURCE_DIR, "Files", "Names", name + ".txt")) as f:
        tokens = f.read().split()
    return [(int(tokens[i + 1]), int(tokens[i + 2])) for i in range(0, len(tokens) - 2, 3)]


class InstalledPackage(unittest.TestCase):
    def setUp(self):
        if not PACKAGE_FILE:
            self.skipTest("MAPOWNIK_DEB is not set")
        keep_display_open()
        apt_get("install", "--reinstall", os.path.abspath(PACKAGE_FILE))
        self.addCleanup(remove_package_if_installed)
        self.scratch = tempfile.mkdtemp(prefix="mapownik-package-")
        self.addCleanup(shutil.rmtree, self.scratch, True)
        self.home = os.path.join(self.scratch, "home")
        os.mkdir(self.home)
        self.console = os.path.join(self.scratch, "console.out")
        # A new user: nothing of the tester's own environment says where data lives.
        self.environment = {name: value for name, value in os.environ.items() if not name.startswith("XDG_")}
        self.environment["HOME"] = self.home

    def start(self, command):
        with open(self.console, "wb") as output:
            process = subprocess.Popen(command, cwd="/", env=self.environment, stdin=subprocess.DEVNULL,
                                       stdout=output, stderr=subprocess.STDOUT, start_new_session=True)
        self.addCleanup(self.end, process)
        return process

    @staticmethod
    def end(process):
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait(10)

    def map_window(self, process):
        def found():
            if process.poll() is not None:
                raise AssertionError("the program ended (exit code %s) before its window showed; console: %r"
                                     % (process.returncode, self.console_output()))
            windows = find_windows("Mapownik", process.pid)
            return windows[0] if windows else None
        window = wait_until(found, WAIT_SECONDS, what="the map window")
        wait_until(lambda: self.markers_shown(window), WAIT_SECONDS, what="the Polska map with its markers")
        return window

    def console_output(self):
        with open(self.console, "rb") as f:
            return f.read().decode("latin-1")

    @staticmethod
    def markers_shown(window):
        """True when the window shows a red marker at each point of the bundled Polska map, the first map
        of the bundled library, stretched as the map image is stretched to the window."""
        shot = window.screenshot()
        scale_x, scale_y = shot.width / 1000, shot.height / 900  # the Polska image is 1000 x 900
        return all(all(abs(a - b) <= 3 for a, b in zip(shot.pixel(round(x * scale_x), round(y * scale_y)), RED))
                   for x, y in bundled_points("Polska"))

    def test_menu_entry_starts_on_the_bundled_maps_and_removal_keeps_the_users_library(self):
        installed_before = file_tree(INSTALLED_LIBRARY)
        program = self.start(desktop_entry_command())
        window = self.map_window(program)

        library = os.path.join(self.home, ".local", "share", "mapownik", "Files")
        self.assertTrue(os.path.isdir(library), "no library in the user's data directory")
        given = file_tree(library)
        self.assertEqual({path: given.get(path) for path in installed_before}, installed_before,
                         "the user's library is not a copy of the bundled one")

        window.hold_key("Escape")
        self.assertEqual(program.wait(WAIT_SECONDS), 0)
        self.assertEqual(file_tree(INSTALLED_LIBRARY), installed_before, "the bundled library was written")
        users_data = file_tree(os.path.dirname(library))

        apt_get("remove", "mapownik")
        for path in (LAUNCHER, DESKTOP_ENTRY, INSTALLED_LIBRARY):
            self.assertFalse(os.path.exists(path), path + " is left after removing the package")
        self.assertEqual(file_tree(os.path.dirname(library)), users_data)

    def test_launcher_prints_the_version_and_prepares_nothing(self):
        result = subprocess.run([LAUNCHER, "--version"], env=self.environment, capture_output=True, text=True,
                                timeout=limit(20))
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (0, "mapownik %s\n" % source_version(), ""))
        self.assertEqual(os.listdir(self.home), [])

    def test_launcher_without_a_display_passes_the_programs_message_on(self):
        environment = {name: value for name, value in self.environment.items() if name != "DISPLAY"}
        result = subprocess.run([LAUNCHER], env=environment, capture_output=True, text=True, timeout=limit(60))
        self.assertEqual((result.returncode, result.stderr),
                         (1, "Mapownik needs a graphical desktop: cannot open the X display (DISPLAY is not set)\n"))


if __name__ == "__main__":
    unittest.main()
