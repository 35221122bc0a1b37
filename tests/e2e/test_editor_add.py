"""Adding a map with "Dodaj mapke": the real file dialog (zenity) picks a PNG from another folder, the
editor opens on it, and the saved map joins the library and becomes the current map of the next run."""

import os
import unittest

from editor_flow import choose_in_dialog, click_image, hold_on_menu, wait_for_dialog
from harness import EndToEndTest, settings_text, write_png, xdotool
from layout import ADD_MAP_LABEL, GREEN, save_button, to_window

PICKED_COLOUR = (230, 180, 90)
PICKED_SIZE = (200, 150)
NEW_POINT = (100, 30)
POINT_A = (50, 50)


class AddingAMap(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.data.add_map("Plain", 300, 200, [("A", *POINT_A)], (200, 220, 240))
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


if __name__ == "__main__":
    unittest.main()
