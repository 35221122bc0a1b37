"""The map window keeps its width and height percentages when another map becomes current (a choice, a
deletion that moves the current map), the editor opens at those percentages of the image it edits, and a
plain restart reopens the size that was saved. A save abandoned before it wrote the settings leaves the
size as measured on the quiz's map. A carried size beyond the screen's usable area opens the editor at the
largest size of the same proportions that fits."""

import os
import subprocess
import unittest

from chooser_actions import delete_with_bin
from editor_flow import click_image, open_editor_with_edit_icon
from harness import EndToEndTest, limit, settings_text, xdotool
from layout import PAGE_LINK, map_label, save_button, scale_control

WIDE = ("Szeroka", (400, 300))
TALL = ("Wysoka", (300, 400))
SMALL = ("Mala", (100, 50))


def screen_size():
    width, height = xdotool("getdisplaygeometry").split()
    return int(width), int(height)


def fitted(size, room):
    """The largest size of size's proportions within room, each side truncated (fittedToRoom)."""
    if room[0] * size[1] <= room[1] * size[0]:
        return room[0], size[1] * room[0] // size[0]
    return size[0] * room[1] // size[1], room[1]


class ScaleAcrossMaps(EndToEndTest):
    def setUp(self):
        super().setUp()
        for name, (width, height) in (WIDE, TALL):
            self.data.add_map(name, width, height, [("P", 50, 50)])
        self.data.write("Files/mapnames.txt", "Szeroka\nWysoka\n")

    def start_on(self, menu_page, screen=(0, 0), keep_stdin_open=False):
        self.data.write("Files/Settings.txt", settings_text(screen_x=screen[0], screen_y=screen[1], shown=1,
                                                            menu_page=menu_page))
        program = self.start(keep_stdin_open=keep_stdin_open)
        return program, program.window(), program.window("Menu")

    def saved_size(self):
        return self.data.settings_numbers()[1:3]

    def test_a_wide_map_at_150_percent_then_a_tall_one_chosen_opens_at_150_percent_of_it(self):
        program, map_window, menu = self.start_on(menu_page=0)
        self.assertEqual(map_window.size(), WIDE[1])
        menu.click(*scale_control("both", "box"))
        menu.key("1", "5", "0", "Return")
        map_window.wait_for_size((600, 450), what="the wide map at 150 %")
        menu.click(*PAGE_LINK)
        menu.focus()
        menu.click_held(*map_label(1))
        tall_window = program.window(other_than=map_window)
        self.assertEqual(tall_window.size(), (450, 600))
        self.assertEqual(self.saved_size(), [450, 600], "the carried size is saved at once")

        tall_window.hold_key("Escape")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(self.saved_size(), [450, 600])
        # A restart's window appears at the image's size and takes the saved size soon after.
        again = self.start().window()
        again.wait_for_size((450, 600), what="a restart reopening the saved size")

    def test_a_deletion_that_makes_another_map_current_keeps_the_percentages(self):
        program, map_window, menu = self.start_on(menu_page=1, screen=(600, 450))
        self.assertEqual(map_window.size(), (600, 450), "the first run takes the saved size as it is")
        menu.focus()
        delete_with_bin(menu, 0)
        tall_window = program.window(other_than=map_window)
        self.assertEqual(self.data.read("Files/mapnames.txt"), "Wysoka\n")
        self.assertEqual(tall_window.size(), (450, 600))

    def test_the_editor_opens_at_the_percentages_of_the_image_it_edits(self):
        program, map_window, _ = self.start_on(menu_page=1, screen=(600, 450))
        editor = open_editor_with_edit_icon(program, 1)
        self.assertEqual(editor.size(), (450, 600))
        editor.close_button()
        # Closed unsaved: the wide map, still current, opens as it was.
        wide_window = program.window(other_than=editor)
        self.assertEqual(wide_window.size(), (600, 450))

        editor = open_editor_with_edit_icon(program, 1)
        self.assertEqual(editor.size(), (450, 600))
        click_image(editor, TALL[1], save_button(TALL[1]))
        # The editor saved its window's size, 450 x 600 of the tall image; the next run carries it back.
        wide_window = program.window(other_than=editor)
        self.assertEqual(wide_window.size(), (600, 450))
        self.assertEqual(self.saved_size(), [600, 450])

    def test_the_editor_opens_fitted_to_the_screen_when_the_carried_size_is_beyond_it(self):
        # 1800 % of the small map fits the screen and the work area; 1800 % of the wide image, 7200 x 5400,
        # fits neither.
        self.data.add_map(SMALL[0], *SMALL[1], [("P", 50, 25)])
        self.data.write("Files/mapnames.txt", "Mala\nSzeroka\n")
        carried = (WIDE[1][0] * 18, WIDE[1][1] * 18)
        for work_area in (None, (0, 30, 1920, 1000)):
            with self.subTest(work_area=work_area):
                if work_area:
                    # A desktop with a 30-pixel panel at the top says so through the root window's _NET_WORKAREA.
                    subprocess.run(["xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
                                    ", ".join(map(str, work_area))], check=True, timeout=limit(15))
                    self.addCleanup(subprocess.run, ["xprop", "-root", "-remove", "_NET_WORKAREA"],
                                    timeout=limit(15))
                room = work_area[2:] if work_area else screen_size()
                self.assertGreater(carried[1], room[1])
                program, map_window, _ = self.start_on(menu_page=1, screen=(1800, 900))
                map_window.wait_for_size((1800, 900), what="the small map at 1800 %")
                editor = open_editor_with_edit_icon(program, 1)
                expected = fitted(carried, room)
                editor.wait_for_size(expected, what="the editor fitted to %s" % (room,))
                x, y, width, height = editor.geometry()
                screen = screen_size()
                self.assertTrue(0 <= x and 0 <= y and x + width <= screen[0] and y + height <= screen[1],
                                "the editor at %s on a %dx%d screen" % (editor.geometry(), *screen))
                self.assertEqual(self.saved_size(), [1800, 900], "opening the editor saves nothing")
                editor.close_button()
                program.window(other_than=editor).wait_for_size((1800, 900), what="the small map as it was")
                self.end_programs()

    def test_a_save_abandoned_at_its_settings_step_leaves_the_size_of_the_quizs_map(self):
        program, map_window, _ = self.start_on(menu_page=1, screen=(600, 450), keep_stdin_open=True)
        editor = open_editor_with_edit_icon(program, 1)
        self.assertEqual(editor.size(), (450, 600))
        os.makedirs(self.data.path("Files/Settings.txt.tmp"))  # the settings cannot be replaced
        click_image(editor, TALL[1], save_button(TALL[1]))
        program.wait_output("Unable to open Settings.txt")
        program.console_input("N\n")
        # The settings file still holds 600 x 450 of the wide map, which the next run shows as it is; carried
        # as if measured on the tall image it would open at 800 x 338.
        wide_window = program.window(other_than=editor)
        self.assertEqual(wide_window.size(), (600, 450))
        self.assertEqual(self.saved_size(), [600, 450])


if __name__ == "__main__":
    unittest.main()
