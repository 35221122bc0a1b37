"""The scale rows of the menu window's controls page: the plus buttons, typed percentages and resets
resize the map window, the labels follow, and the size is saved. No size beyond the screen is taken: it is
refused in the menu window, and a saved one that no longer fits opens shrunk to the screen."""

import subprocess
import unittest

from harness import EndToEndTest, limit, pause, settings_text, wait_until, xdotool
from layout import SCALE_LABEL_COLOUR, scale_control, scale_label_band

# The menu window opens at its design size, so design coordinates are its pixels.
WIDTH_PLUS = scale_control("width", "plus")
WIDTH_BOX = scale_control("width", "box")
HEIGHT_BOX = scale_control("height", "box")
BOTH_RESET = scale_control("both", "reset")
WIDTH_ENTRY_ROWS = range(WIDTH_BOX[1] - 14, WIDTH_BOX[1] + 12)  # the typed digits' band in the width row
RIGHT_OF_PERCENT_SIGN = range(392, 400)
BOTH_BOX = scale_control("both", "box")
BOTH_PLUS = scale_control("both", "plus")
HOOKS = {"MAPOWNIK_TEST_HOOKS": "1"}  # notices copied to standard error


def screen_size():
    """The X screen's size; with no window manager (no _NET_WORKAREA) it is the usable area."""
    width, height = xdotool("getdisplaygeometry").split()
    return int(width), int(height)


def refusal_notice(room):
    return "notice: Tej skali nie da sie ustawic: / okno moze miec od 1 x 1 / do %d x %d pikseli\n" % room


def ink_extent(shot, rows, colour, tolerance=40):
    """Leftmost and rightmost x of pixels close to `colour` in the given rows."""
    xs = [x for y in rows for x in range(shot.width)
          if all(abs(a - b) <= tolerance for a, b in zip(shot.pixel(x, y), colour))]
    return min(xs), max(xs)


class ScaleRows(EndToEndTest):
    def start_with_menu(self, width, height, screen_x=0, screen_y=0):
        self.data.add_map("Plain", width, height, [("A", 50, 50)])
        self.data.write("Files/mapnames.txt", "Plain\n")
        self.data.write("Files/Settings.txt", settings_text(screen_x=screen_x, screen_y=screen_y, shown=1))
        program = self.start(environment=HOOKS)
        return program, program.window(), program.window("Menu")

    def end_and_read_size(self, program, map_window):
        map_window.hold_key("Escape")
        self.assertEqual(program.wait_exit(), 0)
        return self.data.settings_numbers()[1:3]

    def test_width_plus_widens_the_map_window_by_a_hundredth_and_the_label_follows(self):
        program, map_window, menu = self.start_with_menu(1063, 300)
        self.assertEqual(map_window.size(), (1063, 300))
        def label_extent():
            return ink_extent(menu.screenshot(), scale_label_band("width"), SCALE_LABEL_COLOUR)

        left_before, right_before = label_extent()
        menu.click(*WIDTH_PLUS)
        map_window.wait_for_size((1073, 300), "the map window 10 pixels wider")
        # "100%" became "100.9%": two characters more, still centred, so the label grew on both sides.
        wait_until(lambda: label_extent()[0] < left_before - 5, what="the longer label")
        self.assertGreater(label_extent()[1], right_before + 5)
        self.assertEqual(self.end_and_read_size(program, map_window), [1073, 300])

    def test_keypad_150_in_the_height_row_makes_the_map_window_half_as_high_again(self):
        program, map_window, menu = self.start_with_menu(300, 400, screen_x=250, screen_y=200)
        menu.click(*HEIGHT_BOX)
        menu.key("KP_1", "KP_5", "KP_0", "Return")
        map_window.wait_for_size((250, 600), "the map window 600 pixels high")
        self.assertEqual(self.end_and_read_size(program, map_window), [250, 600])

    def test_return_on_an_empty_entry_and_a_typed_zero_leave_the_size_alone(self):
        program, map_window, menu = self.start_with_menu(300, 400, screen_x=250, screen_y=200)
        menu.click(*HEIGHT_BOX)
        menu.key("Return")
        menu.click(*HEIGHT_BOX)
        menu.key("0", "Return")
        # A width that does change shows that the keys before it were handled.
        menu.click(*WIDTH_BOX)
        menu.key("5", "0", "Return")
        wait_until(lambda: map_window.size()[0] == 150, what="the map window at half the image width")
        self.assertEqual(self.end_and_read_size(program, map_window), [150, 200])

    def test_both_row_reset_gives_the_image_size(self):
        program, map_window, menu = self.start_with_menu(640, 480, screen_x=320, screen_y=100)
        map_window.wait_for_size((320, 100), "the map window at its saved size")
        menu.click(*BOTH_RESET)
        map_window.wait_for_size((640, 480), "the map window at the image size")
        self.assertEqual(self.end_and_read_size(program, map_window), [640, 480])

    def test_a_typed_size_survives_a_restart(self):
        program, map_window, menu = self.start_with_menu(300, 400)
        menu.click(*HEIGHT_BOX)
        menu.key("7", "5", "Return")
        map_window.wait_for_size((300, 300), "the map window at 75 % height")
        self.end_and_read_size(program, map_window)
        again = self.start()
        again.window().wait_for_size((300, 300), "the map window at the typed size after the restart")

    def test_the_entry_takes_seven_digits_and_they_stay_before_the_percent_sign(self):
        program, map_window, menu = self.start_with_menu(1, 1, screen_x=300, screen_y=200)
        menu.click(*WIDTH_BOX)
        menu.key(*"01000009999")
        pause(0.3)
        shot = menu.screenshot()
        ink = [(x, y) for y in WIDTH_ENTRY_ROWS for x in RIGHT_OF_PERCENT_SIGN if shot.pixel(x, y) != (255, 255, 255)]
        self.assertEqual(ink, [], "no digit right of the percent sign")
        menu.key("Return")
        # 0100000 % of the 1-pixel image; all eleven digits would ask for far more than the largest side.
        wait_until(lambda: map_window.size()[0] == 1000, what="the map window 1000 pixels wide")


    def assert_wholly_on_screen(self, window, what):
        x, y, width, height = window.geometry()
        screen_width, screen_height = screen_size()
        self.assertTrue(x >= 0 and y >= 0 and x + width <= screen_width and y + height <= screen_height,
                        "%s at %s on a %dx%d screen" % (what, window.geometry(), screen_width, screen_height))

    def test_505_meant_as_50_5_is_refused_and_50_5_gives_half_a_percent_more_than_half(self):
        program, map_window, menu = self.start_with_menu(1000, 300)
        room = screen_size()
        self.assertLess(room[0], 5050, "505 % of the map must be wider than the screen")
        menu.click(*BOTH_BOX)
        menu.key("5", "0", "5", "Return")
        wait_until(lambda: refusal_notice(room) in program.errors(), what="the refusal in the menu window")
        self.assertEqual(map_window.size(), (1000, 300))
        self.assert_wholly_on_screen(map_window, "the map window")
        self.assert_wholly_on_screen(menu, "the menu window")
        self.assertNotEqual(self.data.settings_numbers()[1:3], [5050, 1515], "the refused size not saved")
        menu.click(*BOTH_BOX)
        menu.key("5", "0", "period", "5", "Return")
        map_window.wait_for_size((505, 151), "the map window at 50.5 %")
        menu.click(*WIDTH_BOX)
        menu.key("7", "5", "comma", "5", "Return")
        map_window.wait_for_size((755, 151), "the map window 75.5 % wide")
        self.assertEqual(self.end_and_read_size(program, map_window), [755, 151])

    def test_a_plus_step_beyond_the_screen_is_refused(self):
        room = screen_size()
        program, map_window, menu = self.start_with_menu(1000, 300, screen_x=room[0] - 5, screen_y=300)
        map_window.wait_for_size((room[0] - 5, 300), "the map window as wide as the screen but 5 pixels")
        menu.click(*BOTH_PLUS)
        wait_until(lambda: refusal_notice(room) in program.errors(), what="the refusal in the menu window")
        self.assertEqual(map_window.size(), (room[0] - 5, 300))
        self.assert_wholly_on_screen(menu, "the menu window beside a map window as wide as the screen")
        self.assertEqual(self.end_and_read_size(program, map_window), [room[0] - 5, 300])

    def test_a_saved_size_beyond_the_screen_opens_shrunk_to_it_in_proportion_and_is_saved(self):
        room = screen_size()
        saved = (5050, 1515)  # 505 % of the map, as the program before this one took "50.5"
        width_limits = room[0] * saved[1] <= room[1] * saved[0]
        fitted = ((room[0], saved[1] * room[0] // saved[0]) if width_limits
                  else (saved[0] * room[1] // saved[1], room[1]))
        program, map_window, menu = self.start_with_menu(1000, 300, screen_x=saved[0], screen_y=saved[1])
        map_window.wait_for_size(fitted, "the map window shrunk to the screen")
        wait_until(lambda: self.data.settings_numbers()[1:3] == list(fitted), what="the fitted size saved")
        self.assert_wholly_on_screen(map_window, "the map window")
        wait_until(lambda: menu.geometry()[0] + menu.geometry()[2] <= room[0], what="the menu placed on the screen")
        self.assert_wholly_on_screen(menu, "the menu window")
        self.assertEqual(self.end_and_read_size(program, map_window), list(fitted))

    def test_a_desktops_work_area_bounds_the_map_window_and_holds_the_menu(self):
        # A desktop with a 30-pixel panel at the top says so through the root window's _NET_WORKAREA.
        xprop = ["xprop", "-root", "-f", "_NET_WORKAREA", "32c"]
        subprocess.run(xprop + ["-set", "_NET_WORKAREA", "0, 30, 1920, 1000"], check=True, timeout=limit(15))
        self.addCleanup(subprocess.run, ["xprop", "-root", "-remove", "_NET_WORKAREA"], timeout=limit(15))
        program, map_window, menu = self.start_with_menu(1000, 300)
        wait_until(lambda: menu.geometry()[:2] == (1000, 30), what="the menu beside the map window, below the panel")
        menu.click(*BOTH_BOX)
        menu.key("2", "0", "0", "Return")
        wait_until(lambda: refusal_notice((1920, 1000)) in program.errors(), what="the refusal naming the work area")
        self.assertEqual(map_window.size(), (1000, 300))
        menu.click(*BOTH_BOX)
        menu.key("1", "9", "2", "Return")
        map_window.wait_for_size((1920, 576), "the map window as wide as the work area")
        # No room beside it: the menu stays inside the work area, on the right where there is more room.
        wait_until(lambda: menu.geometry()[:2] == (1520, 30), what="the menu inside the work area")


if __name__ == "__main__":
    unittest.main()
