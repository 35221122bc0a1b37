"""A long random session: the real program on a throw-away copy of the bundled library, driven by a seeded
"monkey" with random presses, mouse moves, window drags and keys in every mode, on both menu pages, in
the chooser and in the editor. Escape is kept back until the end. The program must never end early or
stop responding, and at the end the library must read back whole.

MAPOWNIK_MONKEY_SECONDS sets the length (60 s by default), MAPOWNIK_MONKEY_SEED the seed. No file dialog
program is on the program's PATH, so "Dodaj mapke" refuses at once instead of opening a dialog."""

import collections
import os
import random
import re
import shutil
import struct
import subprocess
import tempfile
import time
import unittest

from harness import BUNDLED_FILES, EndToEndTest, Window, limit, pause, wait_until, xdotool
from layout import (ADD_MAP_LABEL, BIN_LEFT, CHOOSER_COOLDOWN_SECONDS, ICON_SIZE, MENU_BUTTONS, MENU_DESIGN_SIZE,
                    PAGE_LINK, SCALE_CONTROLS_X, SCALE_ROWS, bin_button, chooser_page_shown, edit_icon, map_label,
                    menu_toggle, save_button, scale_control, scaled)

SECONDS = float(os.environ.get("MAPOWNIK_MONKEY_SECONDS", "60"))
SEED = int(os.environ.get("MAPOWNIK_MONKEY_SEED", "1216"))

# The first three are seconds on a quiet machine; limit() stretches them on a busy one.
EDITOR_AFTER = 1.5      # seconds a new "Mapownik" window must go without any "Menu" window to be the editor
SETTLING = 3.0          # seconds a new quiz run may take to finish its set-up
LOST_AFTER = 45.0       # seconds without a window to act on before the program counts as hung
TOUR_EVERY = 4.0        # seconds between directed steps that take the session to each mode and page
PROBE_EVERY = 10.0      # seconds between checks that the program still answers
EDITOR_AT_MOST = 12.0   # seconds of monkey business in one editor run before it is saved or closed
FEWEST_MAPS_TO_DELETE = 3
LARGEST_TYPED_SCALE = 200
SCREEN_MARGIN = 40
SMALLEST_WINDOW = (300, 250)  # the menu toggle stays big enough to press
PLACEHOLDER_SIZE = (800, 600)

SCALE_TARGETS = [scale_control(row, control) for row in SCALE_ROWS for control in SCALE_CONTROLS_X]
BIN_COLUMN = range(BIN_LEFT - 5, BIN_LEFT + ICON_SIZE + 5)
LETTERS = "abcdefghijklmnopqrstuvwxyz"
NAME_KEYS = [*LETTERS, *("shift+" + c for c in LETTERS[:8]), "space", "minus", "shift+minus", "BackSpace",
             "ctrl+BackSpace", "Return", "1", "KP_2"]
EDITOR_KEYS = NAME_KEYS + ["Delete", "Return", "Return"]
MENU_JUNK_KEYS = [*"0123456789", *("KP_%d" % d for d in range(10)), "BackSpace", "Return", "a", "shift+b"]


def png_size(path):
    """(width, height) of a PNG file, or None when the file is not one."""
    try:
        with open(path, "rb") as f:
            head = f.read(24)
    except OSError:
        return None
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def peak_memory_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def search(pid, title, visible_only):
    args = ["search", "--pid", pid, "--name", "^%s$" % title]
    if visible_only:
        args.insert(1, "--onlyvisible")
    return [int(w) for w in xdotool(*args, check=False).split()]


def geometry(wid):
    """(x, y, width, height) of the window, or None once it is gone."""
    try:
        return Window(wid).geometry()
    except (RuntimeError, KeyError):
        return None


Screen = collections.namedtuple("Screen", "kind main menu")  # kind: quiz, editor or None while changing


class Monkey:
    def __init__(self, test, program, rng):
        self.test, self.program, self.rng = test, program, rng
        self.data = program.data
        self.screen_size = tuple(int(v) for v in xdotool("getdisplaygeometry").split())
        self.kinds = {}        # window id -> "quiz" or "editor"
        self.first_seen = {}
        self.image_sizes = {}  # window id -> the size of the image it shows, in image pixels
        self.figures = collections.Counter()
        self.editor_since = None

    # ------------------------------------------------------------ what is on the screen

    def look(self):
        """The current screen. A quiz run always has a "Menu" window, shown or not; the editor has none."""
        if not self.program.running():
            self.test.fail("the program ended during the session (exit code %s); output: %r; errors: %r"
                           % (self.program.process.returncode, self.program.output()[-2000:],
                              self.program.errors()[-2000:]))
        pid = self.program.process.pid
        mains = search(pid, "Mapownik", visible_only=True)
        if len(mains) != 1:
            return Screen(None, None, None)
        main = mains[0]
        if main not in self.kinds:
            self.classify(main, bool(search(pid, "Menu", visible_only=False)))
        menus = search(pid, "Menu", visible_only=True)
        return Screen(self.kinds.get(main), main, menus[0] if menus else None)

    def classify(self, main, menu_exists):
        now = time.monotonic()
        self.first_seen.setdefault(main, now)
        if menu_exists:
            self.kinds[main] = "quiz"
            self.image_sizes[main] = self.current_map_size()
        elif now - self.first_seen[main] > limit(EDITOR_AFTER):
            self.kinds[main] = "editor"
            self.image_sizes[main] = png_size(self.data.path(self.data.read("Files/newdir.txt").strip()))
        else:
            return
        self.figures[self.kinds[main] + " runs"] += 1

    def catalogue(self):
        return self.data.read("Files/mapnames.txt").splitlines()

    def current_map_size(self):
        names = self.catalogue()
        if not names:
            return PLACEHOLDER_SIZE
        index = int(self.data.settings_numbers()[3])
        name = names[index] if 0 <= index < len(names) else names[0]
        return png_size(self.data.path("Files/Maps/%s.png" % name)) or PLACEHOLDER_SIZE

    # ------------------------------------------------------------ input, as a user gives it

    def xdotool(self, *args, events=1):
        """Runs xdotool; a window that closed in the meantime only makes the step miss."""
        try:
            xdotool(*args)
            self.figures["events"] += events
        except RuntimeError:
            self.figures["missed steps"] += 1

    def visible_point(self, where, point):
        """The window pixel `point` when it lies on the screen, else None; `where` is the window's geometry."""
        x, y = int(point[0]), int(point[1])
        on_screen = 0 <= where[0] + x < self.screen_size[0] and 0 <= where[1] + y < self.screen_size[1]
        return (x, y) if on_screen else None

    def random_point(self, wid):
        where = geometry(wid)
        if where is None:
            return None
        width = max(1, min(where[2], self.screen_size[0] - where[0]))
        height = max(1, min(where[3], self.screen_size[1] - where[1]))
        return self.rng.randrange(width), self.rng.randrange(height)

    def design_point(self, wid, design_size, point):
        """A point of the window's design space (menu layout or image pixels) in the window's pixels."""
        where = geometry(wid)
        if where is None or design_size is None:
            return None
        return self.visible_point(where, scaled(point, design_size, where[2:]))

    def press(self, wid, point, button=1, hold=None):
        """A press held for a moment: the chooser looks at the held button once per frame."""
        if point is None:
            self.figures["missed steps"] += 1
            return
        hold = self.rng.uniform(0.02, 0.25) if hold is None else hold
        self.xdotool("mousemove", "--window", wid, point[0], point[1], "mousedown", button, "sleep", "%.2f" % hold,
                     "mouseup", button, events=2)

    def move(self, wid):
        point = self.random_point(wid)
        if point:
            self.xdotool("mousemove", "--window", wid, point[0], point[1])

    def focus(self, wid):
        """Gives the window the focus; False when it is gone or cannot take it yet."""
        try:
            Window(wid).focus()
            return True
        except RuntimeError:
            self.figures["missed steps"] += 1
            return False

    def keys(self, wid, keys):
        """Types the keys into the window, focused first: keys reach only the focused window."""
        if self.focus(wid):
            self.xdotool("key", "--delay", 25, *keys, events=len(keys))

    def pick(self, weighted_actions, screen):
        """Does one of the (action, weight) pairs, chosen by weight."""
        actions, weights = zip(*weighted_actions)
        self.rng.choices(actions, weights)[0](screen)

    def close_button(self, wid):
        try:
            Window(wid).close_button()
            self.figures["events"] += 1
        except subprocess.CalledProcessError:
            self.figures["missed steps"] += 1

    # ------------------------------------------------------------ the quiz screen

    def quiz_step(self, screen):
        self.keep_on_screen(screen)
        if screen.menu is None:
            choices = [(self.toggle_menu, 4), (self.map_click, 3), (self.map_keys, 2), (self.move_main, 1)]
        else:
            choices = [(self.map_click, 20), (self.map_keys, 12), (self.move_main, 3), (self.menu_target, 24),
                       (self.menu_click, 10), (self.menu_keys, 10), (self.move_menu, 3), (self.toggle_menu, 1.5),
                       (self.close_menu, 1), (self.drag_or_resize, 1), (self.menu_size_shortcut, 0.5)]
        self.pick(choices, screen)

    def keep_on_screen(self, screen):
        """Scaling may push the map window, or the menu docked beside it, off the screen, or shrink the
        map window to a few pixels, where a user could not reach the controls either: the monkey then
        drags the map window's edges as a user would."""
        where = geometry(screen.main)
        if where is None:
            return
        x, y, width, height = where
        too_wide = x + width + MENU_DESIGN_SIZE[0] + SCREEN_MARGIN > self.screen_size[0]
        too_high = y + height + SCREEN_MARGIN > self.screen_size[1]
        too_small = width < SMALLEST_WINDOW[0] or height < SMALLEST_WINDOW[1]
        if too_wide or too_high or too_small:
            self.resize_main(screen.main)

    def resize_main(self, wid):
        width = self.rng.randrange(SMALLEST_WINDOW[0], self.screen_size[0] // 2)
        height = self.rng.randrange(SMALLEST_WINDOW[1], self.screen_size[1] * 2 // 3)
        self.xdotool("windowsize", "--sync", wid, width, height)
        self.figures["window drags"] += 1
        pause(0.2)  # the program takes the new size on its next frame; presses before it would miss

    def drag_or_resize(self, screen):
        if self.rng.random() < 0.5:
            self.resize_main(screen.main)
        else:
            self.xdotool("windowmove", "--sync", screen.main, self.rng.randrange(0, 200), self.rng.randrange(0, 150))
            self.figures["window drags"] += 1

    def map_click(self, screen):
        self.press(screen.main, self.random_point(screen.main), button=self.rng.choice((1, 1, 1, 1, 3)))

    def map_keys(self, screen):
        self.keys(screen.main, self.rng.choices(NAME_KEYS, k=self.rng.randint(1, 8)))

    def move_main(self, screen):
        self.move(screen.main)

    def move_menu(self, screen):
        self.move(screen.menu)

    def toggle_menu(self, screen):
        size = self.image_sizes.get(screen.main)
        self.press(screen.main, self.design_point(screen.main, size, menu_toggle(size[0])))
        self.figures["menu toggles"] += 1

    def close_menu(self, screen):
        self.close_button(screen.menu)

    def menu_size_shortcut(self, screen):
        self.keys(screen.menu, ["ctrl+shift+Return"])

    def menu_targets(self):
        """The menu's controls on both pages, in design coordinates."""
        targets = list(MENU_BUTTONS.values()) + SCALE_TARGETS + [PAGE_LINK, PAGE_LINK, ADD_MAP_LABEL]
        rows = len(self.catalogue())
        for row in range(rows):
            targets += [map_label(row), edit_icon(row)]
            if rows >= FEWEST_MAPS_TO_DELETE and self.rng.random() < 0.1:
                targets.append(bin_button(row))
        return targets

    def menu_target(self, screen):
        self.focus_and_press(screen.menu, self.rng.choice(self.menu_targets()))

    def focus_and_press(self, menu, design_point):
        """The chooser's widgets act only while the menu window has the focus."""
        if self.focus(menu):
            self.press(menu, self.design_point(menu, MENU_DESIGN_SIZE, design_point),
                       hold=self.rng.uniform(0.1, 0.3))

    def menu_click(self, screen):
        """Anywhere on the menu; the bins only while the library has maps to spare."""
        while True:
            point = (self.rng.randrange(MENU_DESIGN_SIZE[0]), self.rng.randrange(MENU_DESIGN_SIZE[1]))
            if point[0] not in BIN_COLUMN or len(self.catalogue()) >= FEWEST_MAPS_TO_DELETE:
                break
        self.focus_and_press(screen.menu, point)

    def menu_keys(self, screen):
        """A scale in percent, typed on the number row or the keypad, or junk."""
        if self.rng.random() < 0.75:
            digits = str(self.rng.randint(0, LARGEST_TYPED_SCALE))
            keys = [d if self.rng.random() < 0.5 else "KP_" + d for d in digits]
            keys.append(self.rng.choice(("Return", "Return", "KP_Enter", "BackSpace")))
        else:
            keys = self.rng.choices(MENU_JUNK_KEYS, k=self.rng.randint(1, 6))
        self.keys(screen.menu, keys)

    # ------------------------------------------------------------ directed steps: every mode and page

    def tour_step(self, screen, step):
        """Takes the session somewhere random steps reach only by luck: each mode, the scale reset, an
        edit icon, a map's label, "Dodaj mapke" and the other menu page in turn."""
        if screen.menu is None:
            self.toggle_menu(screen)
            return
        rows = max(1, len(self.catalogue()))
        destinations = [
            ("controls", MENU_BUTTONS["Quiz latwy"]), ("controls", MENU_BUTTONS["Tryb nauki"]),
            ("controls", MENU_BUTTONS["Quiz trudny"]), ("controls", scale_control("both", "reset")),
            ("chooser", edit_icon(self.rng.randrange(rows))), ("chooser", map_label(self.rng.randrange(rows))),
            ("chooser", ADD_MAP_LABEL), (None, PAGE_LINK),
        ]
        page, design_point = destinations[step % len(destinations)]
        if page is not None and page != self.menu_page(screen.menu):
            self.focus_and_press(screen.menu, PAGE_LINK)
            pause(CHOOSER_COOLDOWN_SECONDS + 0.2)  # the page opens on the next frame, then "Dodaj mapke" waits
        self.focus_and_press(screen.menu, design_point)
        self.figures["directed steps"] += 1

    def menu_page(self, menu):
        """"chooser" or "controls", or None when the window is gone."""
        try:
            shot = Window(menu).screenshot()
        except (RuntimeError, subprocess.CalledProcessError):
            return None
        if len(shot.rgb) < shot.width * shot.height * 3:
            return None  # the window closed while it was read
        return "chooser" if chooser_page_shown(shot) else "controls"

    # ------------------------------------------------------------ the editor

    def editor_step(self, screen):
        self.editor_since = self.editor_since or time.monotonic()
        open_for = time.monotonic() - self.editor_since
        if open_for > EDITOR_AT_MOST + limit(LOST_AFTER):
            self.test.fail("the editor window did not close: the program does not answer\n%s"
                           % self.diagnosis(screen))
        if open_for > EDITOR_AT_MOST:
            self.end_editor(screen)
            pause(0.5)
            return
        choices = [(self.map_click, 30), (self.editor_keys, 30), (self.move_main, 5), (self.editor_save, 2),
                   (self.editor_close, 2), (self.editor_size_shortcut, 1)]
        self.pick(choices, screen)

    def editor_keys(self, screen):
        self.keys(screen.main, self.rng.choices(EDITOR_KEYS, k=self.rng.randint(1, 8)))

    def editor_save(self, screen):
        size = self.image_sizes.get(screen.main)
        self.press(screen.main, self.design_point(screen.main, size, save_button(size)) if size else None)
        self.figures["editor saves pressed"] += 1

    def editor_close(self, screen):
        self.close_button(screen.main)
        self.figures["editors closed"] += 1

    def editor_size_shortcut(self, screen):
        self.keys(screen.main, ["ctrl+shift+Return"])

    def end_editor(self, screen):
        self.rng.choice((self.editor_save, self.editor_close))(screen)

    # ------------------------------------------------------------ the program still answers

    def probe(self, screen):
        """Shows or hides the menu window and back again; a program that stopped handling events fails
        here. A screen change on the way (after a chooser press just before) answers as well."""
        def moved_on():
            return self.look().main not in (screen.main, None)
        for _ in range(2):
            menus = search(self.program.process.pid, "Menu", visible_only=True)
            if menus:
                self.close_button(menus[0])
            else:
                self.keep_on_screen(screen)
                self.toggle_menu(screen)
            try:
                wait_until(lambda: moved_on() or self.menu_visible() != bool(menus))
            except AssertionError:
                self.test.fail("the menu window did not %s: the program does not answer\n%s"
                               % ("hide" if menus else "show", self.diagnosis(screen)))
        self.figures["liveness checks"] += 1

    def diagnosis(self, screen):
        """What a failure report needs: the windows, what the monkey assumed, whether the program is busy,
        the end of its console output and a picture of the screen."""
        pid = self.program.process.pid
        picture = os.path.join(tempfile.gettempdir(), "mapownik-monkey-%d.png" % SEED)
        subprocess.run(["import", "-window", "root", picture], capture_output=True, timeout=limit(30))
        cpu_before = cpu_seconds(pid)
        time.sleep(1)
        lines = ["screen %s, map window at %s, image size taken as %s" % (screen, geometry(screen.main),
                                                                          self.image_sizes.get(screen.main)),
                 "CPU use over one second: %.2f s" % (cpu_seconds(pid) - cpu_before),
                 "settings %r, catalogue %r" % (self.data.read("Files/Settings.txt").split(), self.catalogue()),
                 "console: %r" % self.program.output()[-600:],
                 "screen picture: " + picture]
        if shutil.which("gdb"):
            threads = subprocess.run(["gdb", "-p", str(pid), "-batch", "-ex", "thread apply all bt 30"],
                                     capture_output=True, text=True, timeout=limit(60)).stdout
            lines.append("threads:\n" + threads[-8000:])
        return "\n".join(lines)

    def settled(self, screen):
        """A new quiz run shows its menu window at the end of its set-up; a press on the toggle before
        that would be handled after it."""
        return time.monotonic() - self.first_seen[screen.main] > limit(SETTLING)

    def menu_visible(self):
        return bool(search(self.program.process.pid, "Menu", visible_only=True))

    # ------------------------------------------------------------ the session

    def run(self, seconds):
        started = time.monotonic()
        next_tour, next_probe, tour = started + TOUR_EVERY, started + PROBE_EVERY, 0
        last_screen = started
        while time.monotonic() - started < seconds:
            screen = self.look()
            now = time.monotonic()
            if screen.kind is None:
                lost_after = limit(LOST_AFTER)
                if now - last_screen > lost_after:
                    self.test.fail("no window to act on for %.0f s: the program hangs\n%s"
                                   % (lost_after, self.diagnosis(screen)))
                time.sleep(0.05)
                continue
            last_screen = now
            if screen.kind == "quiz":
                self.editor_since = None
            try:
                if screen.kind == "editor":
                    self.editor_step(screen)
                elif now > next_probe and self.settled(screen):
                    self.probe(screen)
                    next_probe = now + PROBE_EVERY
                elif now > next_tour:
                    self.tour_step(screen, tour)
                    next_tour, tour = now + TOUR_EVERY, tour + 1
                else:
                    self.quiz_step(screen)
            finally:
                xdotool("mouseup", 1, check=False)  # a button left down would hold the next run's chooser
        return time.monotonic() - started

    def finish(self):
        """Leaves the editor if it is open, then ends the program with Escape on the quiz screen."""
        def quiz_screen():
            screen = self.look()
            if screen.kind == "editor":
                self.close_button(screen.main)
            return screen if screen.kind == "quiz" else None
        screen = wait_until(quiz_screen, timeout=LOST_AFTER, interval=0.5, what="the quiz screen after the session")
        Window(screen.main).hold_key("Escape")
        self.figures["events"] += 1


class LongRandomSession(EndToEndTest):
    def setUp(self):
        super().setUp()
        for name in ("mapnames.txt", "Settings.txt"):
            shutil.copy(os.path.join(BUNDLED_FILES, name), self.data.files)
        self.bundled_catalogue = self.data.read("Files/mapnames.txt").splitlines()
        for name in self.bundled_catalogue:
            self.data.add_bundled_map(name)
        self.images = {name: self.data.read_bytes("Files/Maps/%s.png" % name) for name in self.bundled_catalogue}
        self.no_dialogs = tempfile.mkdtemp(prefix="mapownik-no-dialogs-")
        self.addCleanup(os.rmdir, self.no_dialogs)

    def test_random_session_leaves_the_program_running_and_the_library_whole(self):
        program = self.start(environment={"PATH": self.no_dialogs})
        program.window()
        monkey = Monkey(self, program, random.Random(SEED))
        xdotool("mouseup", 1)
        seconds = monkey.run(SECONDS)
        peak_memory = peak_memory_kib(program.process.pid)
        monkey.finish()
        self.assertEqual(program.wait_exit(), 0)
        self.assert_library_reads_back()
        figures = ", ".join("%s %d" % item for item in sorted(monkey.figures.items()))
        maps_left = len(self.data.read("Files/mapnames.txt").splitlines())
        print("monkey seed %d: %.0f s, %s; maps %d -> %d; \"Dodaj mapke\" refused %d times; peak memory %d MiB"
              % (SEED, seconds, figures, len(self.bundled_catalogue), maps_left,
                 program.output().count("No file dialog found"), peak_memory // 1024))

    def assert_library_reads_back(self):
        names = self.data.read("Files/mapnames.txt").splitlines()
        self.assertLessEqual(set(names), set(self.bundled_catalogue), "the catalogue lists only the library's maps")
        for name in names:
            self.assertEqual(self.data.read_bytes("Files/Maps/%s.png" % name), self.images[name], "image of " + name)
            tokens = self.data.read("Files/Names/%s.txt" % name).split()
            self.assertEqual(len(tokens) % 3, 0, "points of %s: %r" % (name, tokens))
            for point_name, x, y in zip(tokens[::3], tokens[1::3], tokens[2::3]):
                self.assertTrue(re.fullmatch(r"-?\d+", x) and re.fullmatch(r"-?\d+", y),
                                "point %s %s %s of %s" % (point_name, x, y, name))
        settings = self.data.read("Files/Settings.txt").split()
        self.assertEqual(len(settings), 8, settings)
        self.assertTrue(all(re.fullmatch(r"-?\d+", v) for v in settings), settings)
        self.assertIn(self.data.read("Files/newdir.txt").strip() if self.data.exists("Files/newdir.txt") else "",
                      {""} | {"Files/Maps/%s.png" % name for name in self.bundled_catalogue})
        self.assertEqual([f for f in os.listdir(self.data.files) if f.endswith(".tmp")], [])


if __name__ == "__main__":
    unittest.main()
