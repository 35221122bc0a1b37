"""The real program killed with SIGKILL at random moments while it saves, again and again: after every kill
the library reads back whole. Three saves are driven: choosing a map on the chooser page (the settings are
rewritten and a new run starts), the editor's "Zapisz mapke" reached through an edit icon (the settings,
the catalogue and the points file are rewritten, the hand-off file emptied), and finding the only point of
a one-point map (the point's record is added to the memory's journal and the results file gets a line;
the journal is folded into the memory file when a later run ends with a map chosen). The first two rewrite
what is already there, so every file must read back exactly as before, the settings as eight numbers; the
results file only grows by whole lines, and the memory file and its journal hold whole lines."""

import os
import random
import time
import unittest

from harness import EndToEndTest, WAIT_SECONDS, find_windows, pause, settings_text, wait_until, xdotool
from layout import MENU_DESIGN_SIZE, edit_icon, map_label, save_button, to_window

KILLS = int(os.environ.get("MAPOWNIK_KILLS", "200"))
SEED = int(os.environ.get("MAPOWNIK_KILL_SEED", "8"))
EDITOR_SHARE = 0.4
QUIZ_SHARE = 0.2
QUIZ_LATEST_KILL = 0.6  # a found point reaches the disk a few frames after the press
ONE_POINT_MAP = 1  # Beta
LATEST_KILL = 0.05  # seconds after the press that starts a save
FRAMES_PAUSE = 0.1
IMAGE_SIZE = (240, 160)
MAPS = {"Alfa": "A 10 10\nB 200 150\n", "Beta": "C 30 40\n", "Gamma": "D 5 6\nE 7 8\nF 9 10\n"}
CATALOGUE = "".join(name + "\n" for name in MAPS)
HAND_OFF_FILES = {""} | {"Files/Maps/%s.png" % name for name in MAPS}
RESULTS_HEADER = "data\tmapa\ttryb\twynik (%)\tczas (s)\tpunkty"
MEMORY_HEADER = "mapa\tpunkt\tpytany\tod razu\tpudelko\tostatnio"
MEMORY_JOURNAL = "Files/Pamiec-dziennik.txt"


def window_of(program, title, other_than=None, timeout=WAIT_SECONDS):
    """Like Program.window, focused, with a shorter pause: the chooser acts only once a frame has seen the
    focus and the button up."""
    def found():
        if not program.running():
            raise AssertionError("the program ended: %r %r" % (program.output(), program.errors()))
        windows = [w for w in find_windows(title, program.process.pid) if other_than is None or w.wid != other_than.wid]
        return windows[0] if windows else None
    window = wait_until(found, timeout, interval=0.02, what="window " + title)
    wait_until(lambda: focused(window), interval=0.02, what="focus on window " + title)
    pause(FRAMES_PAUSE)
    return window


def focused(window):
    """Focuses the window; False while it cannot take the focus yet (just mapped)."""
    try:
        window.focus()
        return True
    except RuntimeError:
        return False


def press_until(window, point, outcome, attempts=10):
    """Presses and holds at `point` until outcome() gives what it waits for; a press that came before the
    program's first frames with the focus does nothing, so it is released and made again."""
    for _ in range(attempts - 1):
        window.press(*point)
        try:
            return outcome()
        except AssertionError:
            xdotool("mouseup", 1)
    window.press(*point)
    return outcome()


class KilledDuringSaves(EndToEndTest):
    def setUp(self):
        super().setUp()
        for name, points in MAPS.items():
            self.data.add_map(name, IMAGE_SIZE[0], IMAGE_SIZE[1], [])
            self.data.write("Files/Names/%s.txt" % name, points)
        self.data.write("Files/mapnames.txt", CATALOGUE)
        self.images = {name: self.data.read_bytes("Files/Maps/%s.png" % name) for name in MAPS}

    def start_on_chooser(self, current_map):
        self.data.write("Files/Settings.txt", settings_text(screen_x=IMAGE_SIZE[0], screen_y=IMAGE_SIZE[1],
                                                            map_index=current_map, shown=1, menu_page=1))
        return self.start()

    def choose_map(self, program, rng):
        menu = window_of(program, "Menu")
        menu.press(*to_window(menu, MENU_DESIGN_SIZE, map_label(rng.randrange(len(MAPS)))))

    def save_in_editor(self, program, rng):
        map_window = window_of(program, "Mapownik")
        menu = window_of(program, "Menu")
        icon = to_window(menu, MENU_DESIGN_SIZE, edit_icon(rng.randrange(len(MAPS))))
        editor = press_until(menu, icon, lambda: window_of(program, "Mapownik", other_than=map_window, timeout=1))
        xdotool("mouseup", 1)
        editor.press(*to_window(editor, IMAGE_SIZE, save_button(IMAGE_SIZE)))

    def find_the_only_point(self, program):
        map_window = window_of(program, "Mapownik")
        map_window.press(*to_window(map_window, IMAGE_SIZE, (30, 40)))

    def assert_tab_separated_lines(self, path, header, where):
        """Whole lines of six fields, under `header` unless it is None."""
        if not self.data.exists(path):
            return ""
        content = self.data.read(path)
        lines = content.split("\n")
        if header is not None:
            self.assertEqual(lines[0], header, path + where)
        self.assertEqual(lines[-1], "", "%s ends with a whole line%s" % (path, where))
        for line in lines[0 if header is None else 1:-1]:
            self.assertEqual(len(line.split("\t")), 6, "%s line %r%s" % (path, line, where))
        return content

    def assert_library_whole(self, kill, old_results):
        where = " after kill %d" % kill
        self.assertEqual(self.data.read("Files/mapnames.txt"), CATALOGUE, "catalogue" + where)
        for name, points in MAPS.items():
            self.assertEqual(self.data.read("Files/Names/%s.txt" % name), points, "points of %s%s" % (name, where))
            self.assertEqual(self.data.read_bytes("Files/Maps/%s.png" % name), self.images[name],
                             "image of %s%s" % (name, where))
        numbers = self.data.settings_numbers()
        self.assertEqual(len(numbers), 8, "settings" + where)
        self.assertIn(numbers[3], range(len(MAPS)), "current map" + where)
        if self.data.exists("Files/newdir.txt"):
            self.assertIn(self.data.read("Files/newdir.txt"), HAND_OFF_FILES, "hand-off file" + where)
        self.assert_tab_separated_lines("Files/Pamiec.txt", MEMORY_HEADER, where)
        self.assert_tab_separated_lines(MEMORY_JOURNAL, None, where)
        results = self.assert_tab_separated_lines("Files/Wyniki.txt", RESULTS_HEADER, where)
        self.assertTrue(results.startswith(old_results), "the old results are kept" + where)
        return results

    def test_every_kill_leaves_the_library_whole(self):
        rng = random.Random(SEED)
        editor_saves = quiz_saves = 0
        results = ""
        started = time.monotonic()
        xdotool("mouseup", 1)
        for kill in range(KILLS):
            action = rng.random()
            quiz = action >= 1 - QUIZ_SHARE
            program = self.start_on_chooser(ONE_POINT_MAP if quiz else rng.randrange(len(MAPS)))
            try:
                if action < EDITOR_SHARE:
                    self.save_in_editor(program, rng)
                    editor_saves += 1
                elif quiz:
                    self.find_the_only_point(program)
                    quiz_saves += 1
                else:
                    self.choose_map(program, rng)
                time.sleep(rng.uniform(0, QUIZ_LATEST_KILL if quiz else LATEST_KILL))
                program.kill()
            finally:
                xdotool("mouseup", 1)  # a button left down would keep the next run's chooser from acting
            results = self.assert_library_whole(kill, results)
            self.end_programs()
        self.assertTrue(self.data.exists("Files/Pamiec.txt"), "some quiz's record was folded into the memory file")
        print("seed %d: %d kills (%d during editor saves, %d during quiz saves) in %.1f s"
              % (SEED, KILLS, editor_saves, quiz_saves, time.monotonic() - started))


if __name__ == "__main__":
    unittest.main()
