"""A chooser page for more maps than fit: the wheel over the rows and the keys scroll it by whole rows, the
rows stay clear of "Powrot" and "Dodaj mapke", a scroll bar shows where the view is, the current map's row
is in view when the page opens, and a press chooses or deletes the map drawn under the pointer."""

import os
import unittest

from chooser_actions import delete_with_bin
from harness import BUNDLED_FILES, EndToEndTest, settings_text, wait_until, xdotool
from layout import map_label

MAP_COUNT = 60
ROWS_IN_VIEW = 27   # rows 35 units apart from 10 down to "Powrot" at 960
LAST_FIRST_ROW = MAP_COUNT - ROWS_IN_VIEW
ROWS_PER_NOTCH = 3
MAP_SAMPLE = (250, 150)  # a pixel of the map image clear of texts and markers
SCROLL_BAR_X = 398
TRACK = (225, 225, 225)
THUMB = (120, 120, 120)
# Between the end of "Powrot" and the start of "Dodaj mapke", where a 28th row's long label would run.
BELOW_THE_ROWS = [(x, y) for x in range(120, 215, 3) for y in range(957, 1000, 3)]


def name(index):
    return "Mapa_numer_%02d" % index  # long enough for its label to reach past "Powrot"


def colour(index):
    return (4 * index, 250 - 4 * index, 90)


class ScrollingChooser(EndToEndTest):
    def setUp(self):
        super().setUp()
        for i in range(MAP_COUNT):
            self.data.add_map(name(i), 500, 300, [("P", 400, 250)], colour(i))
        self.data.write("Files/mapnames.txt", "".join(name(i) + "\n" for i in range(MAP_COUNT)))

    def start_on_chooser(self, current_map):
        self.data.write("Files/Settings.txt", settings_text(map_index=current_map, shown=1, menu_page=1))
        program = self.start()
        menu = program.window("Menu")
        menu.focus()
        return program, program.window(), menu

    def assert_map_shown(self, map_window, index):
        self.assert_colour(map_window.screenshot().pixel(*MAP_SAMPLE), colour(index), where="of map %d" % index)

    def thumb_at(self, menu, y):
        return menu.screenshot().pixel(SCROLL_BAR_X, y) == THUMB

    def assert_rows_clear_of_the_bottom_links(self, menu):
        shot = menu.screenshot()
        self.assertEqual({shot.pixel(x, y) for x, y in BELOW_THE_ROWS}, {(255, 255, 255)})

    def catalogue(self):
        return self.data.read("Files/mapnames.txt").split()

    def test_the_wheel_scrolls_three_rows_a_notch_and_a_label_chooses_the_map_drawn_there(self):
        program, map_window, menu = self.start_on_chooser(current_map=0)
        self.assertTrue(self.thumb_at(menu, 20), "the thumb at the top of the bar")
        self.assert_rows_clear_of_the_bottom_links(menu)
        menu.move_mouse(200, 500)
        for _ in range(10):
            xdotool("click", 5)
        wait_until(lambda: self.thumb_at(menu, 700), what="the thumb two thirds down")
        self.assertEqual(menu.screenshot().pixel(SCROLL_BAR_X, 20), TRACK)
        self.assert_rows_clear_of_the_bottom_links(menu)
        # Ten notches: map 30 heads the view.
        menu.click_held(*map_label(2))
        new_map_window = program.window(other_than=map_window)
        self.assertEqual(self.data.settings_numbers()[3], 32)
        self.assert_map_shown(new_map_window, 32)
        self.assertEqual(len(self.catalogue()), MAP_COUNT)

    def test_the_keys_scroll_and_a_bin_deletes_the_map_drawn_beside_it(self):
        program, map_window, menu = self.start_on_chooser(current_map=0)
        menu.key("End", "Prior", "Down", "Down")  # to the end (33), a view up (6), two rows down (8)
        wait_until(lambda: not self.thumb_at(menu, 20), what="the view scrolled")
        delete_with_bin(menu, 1)
        new_menu = program.window("Menu", other_than=menu)
        self.assertEqual(self.catalogue(), [name(i) for i in range(MAP_COUNT) if i != 9])
        self.assertFalse(self.data.exists("Files/Maps/%s.png" % name(9)))
        self.assertTrue(self.data.exists("Files/Maps/%s.png" % name(8)))
        self.assertTrue(self.data.exists("Files/Maps/%s.png" % name(10)))

        # The next run: End shows the last map in the bottom row, and its label chooses it.
        new_map_window = program.window(other_than=map_window)
        new_menu.focus()
        new_menu.key("End")
        wait_until(lambda: self.thumb_at(new_menu, 940), what="the thumb at the bottom of the bar")
        new_menu.click_held(*map_label(ROWS_IN_VIEW - 1))
        program.window(other_than=new_map_window)
        self.assertEqual(self.data.settings_numbers()[3], MAP_COUNT - 2)
        self.assertEqual(self.catalogue()[MAP_COUNT - 2], name(MAP_COUNT - 1))

    def test_a_run_opens_the_chooser_with_the_current_maps_row_in_view(self):
        program, map_window, menu = self.start_on_chooser(current_map=45)
        self.assert_map_shown(map_window, 45)
        self.assert_rows_clear_of_the_bottom_links(menu)
        # Map 45 in the bottom row, so map 19 heads the view.
        menu.click_held(*map_label(0))
        program.window(other_than=map_window)
        self.assertEqual(self.data.settings_numbers()[3], 45 - ROWS_IN_VIEW + 1)


class BundledChooser(EndToEndTest):
    def test_the_last_bundled_map_is_reached_with_end(self):
        with open(os.path.join(BUNDLED_FILES, "mapnames.txt")) as catalogue:
            names = catalogue.read().split()
        self.assertGreater(len(names), ROWS_IN_VIEW)
        for bundled in names:
            self.data.add_bundled_map(bundled)
        self.data.write("Files/mapnames.txt", "".join(n + "\n" for n in names))
        self.data.write("Files/Settings.txt", settings_text(map_index=0, shown=1, menu_page=1))
        program = self.start()
        map_window, menu = program.window(), program.window("Menu")
        menu.key("End")
        wait_until(lambda: menu.screenshot().pixel(SCROLL_BAR_X, 940) == THUMB, what="the view at the end")
        menu.click_held(*map_label(ROWS_IN_VIEW - 1))
        program.window(other_than=map_window)
        self.assertEqual(self.data.settings_numbers()[3], len(names) - 1)


if __name__ == "__main__":
    unittest.main()
