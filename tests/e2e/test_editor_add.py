"""Adding a map with "Dodaj mapke": the real file dialog (zenity) picks a PNG from another folder, the
editor opens on it, and the saved map joins the library and becomes the current map of the next run. While
the dialog is open both windows go on drawing and take no input, as under a modal dialog."""

import os
import stat
import subprocess
import unittest

from editor_flow import choose_in_dialog, click_image, hold_on_menu, wait_for_dialog
from harness import (EndToEndTest, find_windows, limit, near_colour, pause, settings_text, wait_until, write_png,
                     xdotool)
from layout import ADD_MAP_LABEL, GREEN, MENU_DESIGN_SIZE, map_label, save_button, to_window

PLAIN_COLOUR = (200, 220, 240)
DIALOG_PLACE = 1300  # clear of the two windows, however they grow here
PICKED_COLOUR = (230, 180, 90)
PICKED_SIZE = (200, 150)
NEW_POINT = (100, 30)
POINT_A = (50, 50)
MAP_SPOT = (250, 100)  # clear of the texts and markers


def transient_for(window):
    """The window a window asks the window manager to keep it above (WM_TRANSIENT_FOR), or None."""
    result = subprocess.run(["xprop", "-id", str(window.wid), "WM_TRANSIENT_FOR"], capture_output=True, text=True,
                            timeout=limit(15))
    _, found, value = result.stdout.partition("window id # ")
    return int(value.split()[0], 16) if found else None


class AddingAMap(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.data.add_map("Plain", 300, 200, [("A", *POINT_A)], PLAIN_COLOUR)
        self.data.write("Files/mapnames.txt", "Plain\n")
        self.data.write("Files/Settings.txt", settings_text(tryb=2, shown=1, menu_page=1))
        os.makedirs(self.data.path("pick"))

    def pick(self, program, file_name):
        """Presses "Dodaj mapke" and chooses pick/<file_name> in the dialog."""
        hold_on_menu(program, ADD_MAP_LABEL)
        dialog = wait_for_dialog()
        xdotool("mouseup", 1)
        choose_in_dialog(dialog, self.data.path(os.path.join("pick", file_name)))

    def test_picked_image_becomes_a_new_current_map(self):
        picked = self.data.path("pick/Afryka.png")
        write_png(picked, PICKED_SIZE[0], PICKED_SIZE[1], PICKED_COLOUR)
        program = self.start()
        map_window = program.window()
        self.pick(program, "Afryka.png")
        editor = program.window(other_than=map_window)
        self.assertEqual(self.data.read("Files/newdir.txt"), picked + "\n")
        # Above the prompt, which takes two rows across an image this narrow.
        self.assert_colour(editor.screenshot().pixel(*map(int, to_window(editor, PICKED_SIZE, (150, 20)))),
                           PICKED_COLOUR, where="on the picked image")

        click_image(editor, PICKED_SIZE, NEW_POINT)
        editor.key("shift+l", "u", "a", "n", "d", "a", "Return")
        click_image(editor, PICKED_SIZE, save_button(PICKED_SIZE))
        next_run = program.window(other_than=editor)

        self.assertEqual(self.data.read("Files/mapnames.txt"), "Plain\nAfryka\n")
        self.assertEqual(self.data.read("Files/Names/Afryka.txt"), "Luanda 100 30\n")
        with open(picked, "rb") as source, open(self.data.path("Files/Maps/Afryka.png"), "rb") as copy:
            self.assertEqual(copy.read(), source.read())
        self.assertEqual(self.data.settings_numbers()[3], 1)
        next_run.wait_for_colour(tuple(map(int, to_window(next_run, PICKED_SIZE, (150, 60)))), PICKED_COLOUR,
                                 "the new current map shown")

    def test_a_file_name_with_a_space_is_refused_and_the_quiz_goes_on(self):
        write_png(self.data.path("pick/mapa polski.png"), 50, 50, PICKED_COLOUR)
        program = self.start()
        map_window = program.window()
        self.pick(program, "mapa polski.png")
        program.wait_output("contains whitespace")
        # A in the learning mode shown green: the quiz went on past the refusal.
        map_window.click(*POINT_A)
        map_window.wait_for_colour(POINT_A, GREEN, "A shown")
        self.assertEqual(program.window().wid, map_window.wid)
        self.assertFalse(self.data.exists("Files/newdir.txt"))


class WhileTheDialogIsOpen(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.data.add_map("Plain", 300, 200, [("A", *POINT_A)], PLAIN_COLOUR)
        self.data.add_map("Other", 300, 200, [("B", *POINT_A)], (90, 90, 90))
        self.data.write("Files/mapnames.txt", "Plain\nOther\n")
        self.data.write("Files/Settings.txt", settings_text(tryb=2, shown=1, menu_page=1))
        os.makedirs(self.data.path("pick"))
        self.picked = self.data.path("pick/Afryka.png")
        write_png(self.picked, PICKED_SIZE[0], PICKED_SIZE[1], PICKED_COLOUR)

    @staticmethod
    def open_dialog(program):
        """Opens the dialog and moves it off the two windows, which it covers where it appears."""
        hold_on_menu(program, ADD_MAP_LABEL)
        dialog = wait_for_dialog()
        xdotool("mouseup", 1)
        dialog.move(DIALOG_PLACE, 0)
        return dialog

    @staticmethod
    def assert_redrawn_at_new_size(window, size, point, colour, what):
        """Grows the window: only a window that is drawn again shows `colour` in the area it gained."""
        xdotool("windowsize", "--sync", window.wid, *size)
        wait_until(lambda: near_colour(window.screenshot().pixel(*point), colour), what=what)

    def assert_quiz_screen_as_it_was(self, program, map_window):
        self.assertEqual(program.window().wid, map_window.wid, "the run went on")
        self.assertEqual(self.data.settings_numbers()[3:6], [0, 1, 1], "current map, menu shown, chooser page")
        self.assertFalse(self.data.exists("Files/newdir.txt"))

    def test_windows_redraw_and_ignore_presses_until_the_dialog_ends(self):
        program = self.start()
        map_window, menu = program.window(), program.window("Menu")
        dialog = self.open_dialog(program)
        map_window.wait_for_colour(MAP_SPOT, PLAIN_COLOUR, "the map drawn where the dialog uncovered it")

        menu.click_held(*to_window(menu, MENU_DESIGN_SIZE, ADD_MAP_LABEL))
        self.assert_redrawn_at_new_size(map_window, (450, 300), (420, 150), PLAIN_COLOUR,
                                        "the map drawn across the grown map window")
        self.assert_redrawn_at_new_size(menu, (500, 1100), (450, 500), (255, 255, 255),
                                        "the chooser page drawn across the grown menu window")
        self.assertEqual([w.wid for w in find_windows("Wybierz mapke")], [dialog.wid], "no second dialog")

        # A press on another map's label, held while the dialog is cancelled and after it, with the focus
        # back in the menu window as a window manager would give it, chooses nothing.
        menu.focus()
        menu.press(*to_window(menu, MENU_DESIGN_SIZE, map_label(1)))
        dialog.focus()
        xdotool("key", "Escape")
        wait_until(lambda: not find_windows("Wybierz mapke"), what="the dialog cancelled")
        menu.focus()
        pause(0.5)
        menu.release()
        pause(0.3)
        self.assert_quiz_screen_as_it_was(program, map_window)
        self.assert_redrawn_at_new_size(map_window, (600, 400), (570, 200), PLAIN_COLOUR,
                                        "the map window drawn after the dialog")

        dialog = self.open_dialog(program)
        choose_in_dialog(dialog, self.picked)
        editor = program.window(other_than=map_window)
        self.assertEqual(self.data.read("Files/newdir.txt"), self.picked + "\n")
        self.assert_colour(editor.screenshot().pixel(*map(int, to_window(editor, PICKED_SIZE, (150, 20)))),
                           PICKED_COLOUR, where="on the picked image")

    def test_the_real_dialog_asks_to_stay_above_the_map_window_and_still_picks(self):
        # Also a zenity that no longer knows --attach (from 3.90 on): the program starts it again without.
        folder = self.data.path("bin")
        os.makedirs(folder)
        script = os.path.join(folder, "zenity")
        with open(script, "w") as out:
            out.write('#!/bin/sh\ncase "$*" in *--attach*) exit 255;; esac\nexec /usr/bin/zenity "$@"\n')
        os.chmod(script, stat.S_IRWXU)
        for path in (None, folder + ":" + os.environ.get("PATH", "/usr/bin:/bin")):
            with self.subTest(zenity_without_attach=bool(path)):
                self.data.write("Files/newdir.txt", "")
                program = self.start(environment={"PATH": path} if path else None)
                map_window = program.window()
                dialog = self.open_dialog(program)
                wait_until(lambda: transient_for(dialog) == map_window.wid,
                           what="the dialog transient for the map window")
                choose_in_dialog(dialog, self.picked)
                editor = program.window(other_than=map_window)
                self.assertEqual(self.data.read("Files/newdir.txt"), self.picked + "\n")
                editor.close_button()
                program.window(other_than=editor)
                self.end_programs()

    def test_the_dialog_is_attached_to_the_map_window_and_offers_png_images_first(self):
        # The dialog's command line, as a stand-in dialog that records it and is cancelled.
        folder = self.data.path("bin")
        os.makedirs(folder)
        script = os.path.join(folder, "zenity")
        with open(script, "w") as out:
            out.write('#!/bin/sh\nfor a in "$@"; do printf \'%%s\\n\' "$a"; done > "%s.tmp"\nmv "%s.tmp" "%s"\nexit 1\n'
                      % ((self.data.path("arguments.txt"),) * 3))
        os.chmod(script, stat.S_IRWXU)
        program = self.start(environment={"PATH": folder + ":/usr/bin:/bin"})
        map_window = program.window()
        hold_on_menu(program, ADD_MAP_LABEL)
        wait_until(lambda: self.data.exists("arguments.txt"), what="the dialog's command line")
        xdotool("mouseup", 1)
        arguments = self.data.read("arguments.txt").splitlines()
        self.assertIn("--modal", arguments)
        self.assertIn("--attach=%d" % map_window.wid, arguments)
        filters = [a for a in arguments if a.startswith("--file-filter=")]
        self.assertEqual(filters, ["--file-filter=Image files (.png) | *.png *.PNG", "--file-filter=All files | *"])
        self.assertTrue(program.running(), "a cancelled dialog leaves the quiz screen as it was")


if __name__ == "__main__":
    unittest.main()
