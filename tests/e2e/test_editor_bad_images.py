"""The editor handed an image it cannot show: a catalogue map whose image is missing, a folder, text named
.png or a truncated PNG. Its edit icon hands the image over as usual; the editor says it cannot load the
image and opens no window, and the quiz screen comes back on the same map with every file as it was."""

import os
import unittest

from harness import EndToEndTest, file_tree, find_windows, png_bytes, settings_text, wait_until, xdotool
from layout import MENU_DESIGN_SIZE, edit_icon, to_window

BROKEN = "Files/Maps/Broken.png"


def remove(data):
    os.remove(data.path(BROKEN))


def make_folder(data):
    remove(data)
    os.makedirs(data.path(BROKEN))


def write(content):
    return lambda data: data.write(BROKEN, content)


CASES = [
    ("a missing image", remove),
    ("a folder named like the image", make_folder),
    ("a text file named .png", write("Krakow 412 633\n")),
    ("a truncated PNG", write(png_bytes(300, 200, (90, 160, 90))[:-60])),
    ("an empty image", write(b"")),
]


class EditorOnAnImageItCannotLoad(EndToEndTest):
    def prepare(self, damage):
        data = self.fresh_data()
        data.add_map("Plain", 300, 200, [("A", 50, 50)])
        data.add_map("Broken", 300, 200, [("B", 60, 70)])
        damage(data)
        data.write("Files/mapnames.txt", "Plain\nBroken\n")
        data.write("Files/Settings.txt", settings_text(screen_x=300, screen_y=200, map_index=0, shown=1,
                                                       menu_page=1))
        return data

    def library(self, data):
        """Every folder and file of the library but the two the hand-off rewrites."""
        return file_tree(data.files, skip=("Settings.txt", "newdir.txt"))

    def test_the_editor_reports_the_image_and_the_quiz_screen_comes_back(self):
        for what, damage in CASES:
            with self.subTest(what):
                self.end_programs()
                data = self.prepare(damage)
                library_before = self.library(data)
                program = self.start()
                map_window = program.window()
                menu = program.window("Menu")
                menu.focus()
                menu.press(*to_window(menu, MENU_DESIGN_SIZE, edit_icon(1)))
                try:
                    program.wait_output("unable to load the image " + BROKEN + "\n")
                finally:
                    xdotool("mouseup", 1)
                # The next quiz run opens a new map window with its menu; no editor window stays.
                wait_until(lambda: program.has_window("Menu") and
                           [w for w in find_windows("Mapownik", program.process.pid) if w.wid != map_window.wid],
                           what="the quiz screen to come back")
                self.assertEqual(len(find_windows("Mapownik", program.process.pid)), 1)
                self.assertEqual(data.read("Files/newdir.txt"), BROKEN)
                self.assertEqual(data.settings_numbers()[3], 0, "the current map stays")
                self.assertEqual(self.library(data), library_before)
                program.window().close_button()
                self.assertEqual(program.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
