"""The map chooser page of the menu window: choosing a map, deleting maps (a bin press asks for a second
one), and the guards that keep a press on a hidden page, or one held across the change of run, from
deleting or choosing anything."""

import unittest

from chooser_actions import MESSAGE_BAND
from harness import EndToEndTest, near_colour, settings_text, wait_until
from layout import EMPTY_CONTROLS_SPOT, GREEN, bin_button, label_area, map_label, prompt_origin

MAPS = [("A", (200, 220, 240)), ("B", (220, 240, 200)), ("C", (240, 200, 220))]
MAP_SIZE = (500, 300)
# With the map window moved to x 400, it covers the menu window docked beside it at x 500 (both at their
# design sizes), and its point Kosz lies over B's bin. P is clear of the prompt.
MAP_OVER_MENU = (400, 0)
BIN_UNDER_KOSZ = bin_button(1)
KOSZ = (MAP_SIZE[0] - MAP_OVER_MENU[0] + BIN_UNDER_KOSZ[0], BIN_UNDER_KOSZ[1])
POINTS = [("P", 400, 250), ("Kosz", *KOSZ)]
LABEL_COLOURS = [(255, 0, 0), (0, 255, 0), (0, 0, 255)]  # three maps: red, green, blue
MAP_SAMPLE = (250, 150)  # a pixel of the map image clear of texts and markers
PROMPT_BOX = (*prompt_origin(MAP_SIZE[1]), POINTS[0][1] - 10, MAP_SIZE[1])  # left of P's marker
HARD_QUIZ, LEARNING_MODE = 3, 2
HOOKS = {"MAPOWNIK_TEST_HOOKS": "1"}  # notices copied to standard error
CONFIRM_NOTICE = "notice: Na pewno? Kliknij kosz jeszcze raz\n"


def label_pixels(shot, row):
    left, top, right, bottom = label_area(row)
    return [shot.pixel(x, y) for y in range(top, bottom) for x in range(left, right)]


def shows_colour(pixels, colour):
    return any(near_colour(p, colour, tolerance=30) for p in pixels)


class ChooserPage(EndToEndTest):
    def setUp(self):
        super().setUp()
        for name, colour in MAPS:
            self.data.add_map(name, MAP_SIZE[0], MAP_SIZE[1], POINTS, colour)
        self.data.write("Files/mapnames.txt", "A B\n\nC")

    def start_on_chooser(self, current_map, shown=1, tryb=1):
        self.data.write("Files/Settings.txt", settings_text(tryb=tryb, map_index=current_map, shown=shown,
                                                            menu_page=1))
        program = self.start(environment=HOOKS)
        return program, program.window(), (program.window("Menu") if shown else None)

    def assert_map_shown(self, map_window, name):
        map_window.wait_for_colour(MAP_SAMPLE, dict(MAPS)[name], "map %s shown" % name)

    def map_files_exist(self, name):
        return self.data.exists("Files/Names/%s.txt" % name), self.data.exists("Files/Maps/%s.png" % name)

    def wait_for_confirmation_asked(self, program, count):
        wait_until(lambda: program.errors().count(CONFIRM_NOTICE) >= count,
                   what="the bin asking for a second press (%d)" % count)

    def press_bin_twice(self, program, menu, row, asked_before=0):
        menu.click_held(*bin_button(row))
        self.wait_for_confirmation_asked(program, asked_before + 1)
        menu.click_held(*bin_button(row))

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
            self.assertTrue(shows_colour(label_pixels(shot, row), LABEL_COLOURS[row]), "row %d opaque" % row)
        current = label_pixels(shot, 2)
        self.assertFalse(shows_colour(current, LABEL_COLOURS[2]), "the current label is not opaque")
        self.assertTrue(any(p[2] > p[0] + 40 and p[0] > 100 for p in current), "the current label is faded blue")
        self.assertEqual(self.data.read("Files/mapnames.txt"), "A B\n\nC", "choosing leaves the catalogue alone")

    def test_deleting_a_map_before_the_current_one_makes_the_next_map_current(self):
        program, map_window, menu = self.start_on_chooser(current_map=1)
        self.assert_map_shown(map_window, "B")
        menu.focus()
        self.press_bin_twice(program, menu, 0)
        new_map_window = program.window(other_than=map_window)
        self.assertEqual(self.map_files_exist("A"), (False, False))
        self.assertEqual(self.data.read("Files/mapnames.txt"), "B\nC\n")
        self.assertEqual(self.data.settings_numbers()[3:6], [1, 1, 1])
        # Position 1 of the shortened catalogue is C, the map that followed the current one.
        self.assert_map_shown(new_map_window, "C")
        self.assertNotIn("didn't remove", program.output())

    def type_into_the_hard_quiz(self, map_window, key):
        """Types a key into the map window while the menu window keeps the focus, and waits until the
        prompt shows it: the frame that handled the key then looked at the chooser page as well."""
        map_window.act_and_wait_for_change(PROMPT_BOX, lambda: map_window.key_without_focus(key),
                                           what="%r typed into the answer" % key)

    def test_a_press_held_across_the_change_of_run_deletes_only_once(self):
        program, map_window, menu = self.start_on_chooser(current_map=0, tryb=HARD_QUIZ)
        menu.focus()
        menu.click_held(*bin_button(0))
        self.wait_for_confirmation_asked(program, 1)
        menu.press(*bin_button(0))
        new_menu = program.window("Menu", other_than=menu)
        new_map_window = program.window(other_than=map_window)
        self.assertEqual(self.data.read("Files/mapnames.txt"), "B\nC\n")
        # B's bin now lies under the held button, in a shown menu window with the focus.
        new_menu.focus()
        self.type_into_the_hard_quiz(new_map_window, "x")
        self.assertEqual(self.map_files_exist("B"), (True, True))
        new_menu.release()
        self.type_into_the_hard_quiz(new_map_window, "y")
        self.assertEqual(self.data.read("Files/mapnames.txt"), "B\nC\n")
        # Once the button has been up, new presses act: the first asks, the second deletes.
        self.press_bin_twice(program, new_menu, 0, asked_before=1)
        wait_until(lambda: self.data.read("Files/mapnames.txt") == "C\n", what="B deleted by a new press")
        self.assertEqual(self.map_files_exist("B"), (False, False))

    def test_one_bin_press_deletes_nothing_a_press_elsewhere_cancels_and_two_presses_delete(self):
        program, map_window, menu = self.start_on_chooser(current_map=0)
        menu.focus()
        menu.click_held(*bin_button(2))
        self.wait_for_confirmation_asked(program, 1)
        # The mark shows as the page's message, on the band above the links.
        wait_until(lambda: menu.screenshot().pixel(*MESSAGE_BAND) != (255, 255, 255), what="the message band")
        self.assertEqual(self.map_files_exist("C"), (True, True))
        menu.click_held(*EMPTY_CONTROLS_SPOT)  # anything else cancels
        wait_until(lambda: menu.screenshot().pixel(*MESSAGE_BAND) == (255, 255, 255), what="the message gone")
        menu.click_held(*bin_button(2))  # asks again rather than deleting
        self.wait_for_confirmation_asked(program, 2)
        self.assertEqual(self.map_files_exist("C"), (True, True))
        self.assertEqual(self.data.read("Files/mapnames.txt"), "A B\n\nC")
        self.assertTrue(program.running())
        menu.click_held(*bin_button(2))
        program.window(other_than=map_window)
        self.assertEqual(self.map_files_exist("C"), (False, False))
        self.assertEqual(self.data.read("Files/mapnames.txt"), "A\nB\n")

    def test_a_press_where_a_hidden_chooser_has_a_bin_button_deletes_nothing(self):
        program, map_window, menu = self.start_on_chooser(current_map=0, tryb=LEARNING_MODE)
        wait_until(lambda: menu.geometry()[:2] == (MAP_SIZE[0], 0), what="the menu beside the map window")
        menu.close_button()
        wait_until(lambda: not program.has_window("Menu"), what="the menu window to hide")
        map_window.move(*MAP_OVER_MENU)
        map_window.press(*KOSZ)
        # The frame that shows the pressed point looked at the chooser page with the button held.
        map_window.wait_for_colour(KOSZ, GREEN, "the pressed point shown")
        map_window.release()
        self.assertFalse(program.has_window("Menu"))
        map_window.hold_key("Escape")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(self.map_files_exist("B"), (True, True))
        self.assertEqual(self.data.read("Files/mapnames.txt"), "A B\n\nC")


if __name__ == "__main__":
    unittest.main()
