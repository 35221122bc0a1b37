"""Starting and ending the program on a small library: missing files, the map with its markers, the
saved settings."""

import os
import unittest

from harness import EndToEndTest, settings_text
from layout import MARKER_OUTLINE, MARKER_REACH, MENU_DESIGN_SIZE, RED

MAP_COLOUR = (200, 220, 240)
OUTLINE_OVER_MAP = (78, 86, 166)  # (0, 0, 119) at alpha 155 over the map colour


class MissingFiles(EndToEndTest):
    CASES = [
        ("Files/mapnames.txt", "unable to open txt file mapnames.txt"),
        ("Files/Settings.txt", "unable to open txt file Settings.txt"),
        ("Files/Names/Plain.txt", "unable to open txt file Plain.txt"),
    ]

    def test_each_missing_file_ends_the_program_with_its_message_and_no_window(self):
        for missing, message in self.CASES:
            with self.subTest(missing=missing):
                self.fresh_data()
                self.data.add_map("Plain", 300, 200, [("A", 50, 50)])
                self.data.write("Files/mapnames.txt", "Plain\n")
                self.data.write("Files/Settings.txt", settings_text())
                os.remove(self.data.path(missing))
                program = self.start()
                self.assertEqual(program.wait_exit(), 0)
                self.assertEqual(program.output(), message)
                self.assertFalse(program.has_window("Mapownik"))


class StartAndEnd(EndToEndTest):
    def setUp(self):
        super().setUp()
        # Clear of the score line (top left), the menu toggle (top right) and the prompt (bottom left).
        self.data.add_map("Plain", 300, 200, [("A", 260, 80), ("B", 150, 178)], MAP_COLOUR)
        self.data.write("Files/mapnames.txt", "Plain\n")

    def test_map_is_shown_with_red_markers_at_the_points(self):
        self.data.write("Files/Settings.txt", settings_text())
        program = self.start()
        window = program.window()
        self.assertEqual(window.size(), (300, 200))
        shot = window.wait_for_colour((0, 0), MAP_COLOUR, "the map drawn")
        for x, y in ((260, 80), (150, 178)):
            self.assert_colour(shot.pixel(x, y), RED, where="at the point %d,%d" % (x, y))
            self.assert_colour(shot.pixel(x + MARKER_REACH, y + MARKER_REACH), RED, where="at the marker's corner")
            self.assert_colour(shot.pixel(x - MARKER_REACH - 1, y), OUTLINE_OVER_MAP, where="on the outline")
            self.assert_colour(shot.pixel(x - MARKER_REACH - MARKER_OUTLINE - 1, y), MAP_COLOUR,
                               where="beside the marker")

    def test_escape_ends_the_program_and_saves_eight_settings(self):
        self.data.write("Files/Settings.txt", settings_text(tryb=2, screen_x=240, screen_y=160))
        program = self.start()
        window = program.window()
        window.hold_key("Escape")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(self.data.settings_numbers(), [2, 240, 160, 0, 0, 0, *MENU_DESIGN_SIZE])
        self.assertTrue(self.data.read("Files/Settings.txt").endswith("\n"))

    def test_close_button_ends_the_program_and_saves_settings(self):
        self.data.write("Files/Settings.txt", settings_text(tryb=3))
        program = self.start()
        window = program.window()
        window.close_button()
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(len(self.data.read("Files/Settings.txt").splitlines()), 8)
        self.assertEqual(self.data.settings_numbers()[:3], [3, 300, 200])

    def test_settings_on_one_line_with_a_ninth_number_read_like_eight_lines(self):
        self.data.write("Files/Settings.txt", "1 240 160 0 0 0 400 1000 99")
        program = self.start()
        window = program.window()
        window.wait_for_size((240, 160), "the map window at its saved size")
        window.hold_key("Escape")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(self.data.read("Files/Settings.txt"), "1\n240\n160\n0\n0\n0\n400\n1000\n")


class BadFiles(EndToEndTest):
    def test_bad_library_files_never_stop_the_program_from_opening(self):
        cases = [
            ("an image that is not a PNG", lambda d: d.write("Files/Maps/Plain.png", b"not a png"),
             "unable to load map image Plain.png"),
            ("garbage settings", lambda d: d.write("Files/Settings.txt", b"\x00\xff garbage"),
             "Settings.txt does not hold eight usable numbers"),
            ("a points file with a broken triplet", lambda d: d.write("Files/Names/Plain.txt", "A 1 x B 5 6 C"),
             "Plain.txt: skipped 1 point(s)"),
            ("an empty points file", lambda d: d.write("Files/Names/Plain.txt", ""), ""),
        ]
        for what, damage, message in cases:
            with self.subTest(what):
                self.end_programs()
                self.fresh_data()
                self.data.add_map("Plain", 300, 200, [("A", 50, 50)])
                self.data.write("Files/mapnames.txt", "Plain\n")
                self.data.write("Files/Settings.txt", settings_text())
                damage(self.data)
                program = self.start()
                window = program.window()
                self.assertIn(message, program.output())
                window.close_button()
                self.assertEqual(program.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
