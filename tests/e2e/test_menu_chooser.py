"""The map chooser page of the menu window: choosing a map, deleting maps, and the guards that keep a
press on a hidden page, or one held across the change of run, from deleting or choosing anything."""

import time
import unittest

from harness import EndToEndTest, settings_text, wait_until
from layout import bin_button, label_area, map_label

MAPS = [("A", (200, 220, 240)), ("B", (220, 240, 200)), ("C", (240, 200, 220))]
LABEL_COLOURS = [(255, 0, 0), (0, 255, 0), (0, 0, 255)]  # three maps: red, green, blue
MAP_SAMPLE = (250, 150)  # a pixel of the map image clear of texts and markers


def label_pixels(shot, row):
    left, top, right, bottom = label_area(row)
    return [shot.pixel(x, y) for y in range(top, bottom) for x in range(left, right)]


def near(colour, expected, tolerance=30):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


class ChooserPage(EndToEndTest):
    def setUp(self):
        super().setUp()
        for name, colour in MAPS:
            self.data.add_map(name, 500, 300, [("P", 400, 250)], colour)
        self.data.write("Files/mapnames.txt", "A B\n\nC")

    def start_on_chooser(self, current_map, shown=1):
        self.data.write("Files/Settings.txt", settings_text(map_index=current_map, shown=shown, menu_page=1))
        program = self.start()
        return program, program.window(), (program.window("Menu") if shown else None)

    def assert_map_shown(self, map_window, name):
        self.assert_colour(map_window.screenshot().pixel(*MAP_SAMPLE), dict(MAPS)[name], where="of map " + name)

    def map_files_exist(self, name):
        return self.data.exists("Files/Names/%s.txt" % name), self.data.exists("Files/Maps/%s.png" % name)

    def test_choosing_a_map_saves_it_and_reopens_the_chooser_on_it_with_its_label_faded(self):
        program, map_window, menu = self.start_on_chooser(current_map=0)
        self.assert_map_shown(map_window, "A")
        menu.focus()
        menu.click_held(*map_label(2))
        new_map_window = program.window(other_than=map_window)
        numbers = self.data.settings_numbers()
        self.assertEqual((numbers[3], numbers[5]), (2, 1), "current map C, chooser page open")
        self.assert_map_shown(new_map_window, "C")
        shot = program.window("Menu", other_than=menu).screenshot()
        for row in (0, 1):
            self.assertTrue(any(near(p, LABEL_COLOURS[row]) for p in label_pixels(shot, row)), "row %d opaque" % row)
        current = label_pixels(shot, 2)
        self.assertFalse(any(near(p, LABEL_COLOURS[2]) for p in current), "the current label is not opaque")
        self.assertTrue(any(p[2] > p[0] + 40 and p[0] > 100 for p in current), "the current label is faded blue")
        self.assertEqual(self.data.read("Files/mapnames.txt"), "A B\n\nC", "choosing leaves the catalogue alone")

    def test_deleting_a_map_before_the_current_one_makes_the_next_map_current(self):
        program, map_window, menu = self.start_on_chooser(current_map=1)
        self.assert_map_shown(map_window, "B")
        menu.focus()
        menu.click_held(*bin_button(0))
        new_map_window = program.window(other_than=map_window)
        self.assertEqual(self.map_files_exist("A"), (False, False))
        self.assertEqual(self.data.read("Files/mapnames.txt"), "B\nC\n")
        self.assertEqual(self.data.settings_numbers()[3:6], [1, 1, 1])
        # Position 1 of the shortened catalogue is C, the map that followed the current one.
        self.assert_map_shown(new_map_window, "C")
        self.assertNotIn("didn't remove", program.output())

    def test_a_press_held_across_the_change_of_run_deletes_only_once(self):
        program, map_window, menu = self.start_on_chooser(current_map=0)
        menu.focus()
        menu.press(*bin_button(0))
        new_menu = program.window("Menu", other_than=menu)
        self.assertEqual(self.data.read("Files/mapnames.txt"), "B\nC\n")
        # B's bin now lies under the held button, in a shown menu window with the focus.
        new_menu.focus()
        time.sleep(0.5)
        self.assertEqual(self.map_files_exist("B"), (True, True))
        new_menu.release()
        self.assertEqual(self.data.read("Files/mapnames.txt"), "B\nC\n")
        # Once the button has been up, a new press acts.
        new_menu.click_held(*bin_button(0))
        wait_until(lambda: self.data.read("Files/mapnames.txt") == "C\n", what="B deleted by a new press")
        self.assertEqual(self.map_files_exist("B"), (False, False))

    def test_a_press_where_a_hidden_chooser_has_a_bin_button_deletes_nothing(self):
        program, map_window, _ = self.start_on_chooser(current_map=0, shown=0)
        self.assertFalse(program.has_window("Menu"))
        # The hidden menu window lies at the desktop's corner, under the map window.
        self.assertEqual(map_window.geometry()[:2], (0, 0))
        map_window.click_held(*bin_button(0))
        time.sleep(0.3)
        map_window.hold_key("Escape")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(self.map_files_exist("A"), (True, True))
        self.assertEqual(self.data.read("Files/mapnames.txt"), "A B\n\nC")


if __name__ == "__main__":
    unittest.main()
