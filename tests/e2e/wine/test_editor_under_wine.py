"""The Windows program's way into the editor: "Dodaj mapke" opens Wine's file-open dialog, owned by the map
window (so it stays above it), and the path typed into it opens the editor on that image; a save that cannot create the points file reports Windows' error
number and asks on the console whether to try again, and "N" gives up."""

import os
import shutil
import unittest

from editor_flow import RETRY_QUESTION
from harness import settings_text, write_png
from layout import save_button, to_window
from wine_program import (WineTest, open_editor_on, open_file_dialog, pick_in_dialog, setUpModule,  # noqa: F401
                          tearDownModule, transient_for, windows_path)

PICKED_COLOUR = (230, 180, 90)
PICKED_SIZE = (200, 150)
MAP_SIZE = (300, 200)


class AddingAMapUnderWine(WineTest):
    def setUp(self):
        super().setUp()
        self.data.add_map("Plain", MAP_SIZE[0], MAP_SIZE[1], [("A", 50, 50)], (200, 220, 240))
        self.data.write("Files/mapnames.txt", "Plain\n")
        self.data.write("Files/Settings.txt", settings_text(tryb=2, shown=1, menu_page=1))
        os.makedirs(self.data.path("pick"))
        self.picked = self.data.path("pick/Afryka.png")
        write_png(self.picked, PICKED_SIZE[0], PICKED_SIZE[1], PICKED_COLOUR)

    def open_editor_on_the_picked_image(self, program, map_window):
        return open_editor_on(program, map_window, windows_path(self.picked), PICKED_SIZE, PICKED_COLOUR)

    def test_the_dialog_stays_above_the_map_window_and_the_path_typed_into_it_opens_the_editor(self):
        program, map_window = self.start_settled(MAP_SIZE, menu_shown=True)
        dialog = open_file_dialog(program)
        # Wine tells the X server that a window stays above its owner.
        self.assertEqual(transient_for(dialog), map_window.wid)
        pick_in_dialog(program, dialog, map_window, windows_path(self.picked), PICKED_SIZE, PICKED_COLOUR)
        self.assertEqual(self.data.read("Files/newdir.txt"), windows_path(self.picked) + "\n")

    def test_a_save_without_the_points_folder_asks_again_and_n_gives_up(self):
        program, map_window = self.start_settled(MAP_SIZE, menu_shown=True, keep_stdin_open=True)
        editor = self.open_editor_on_the_picked_image(program, map_window)
        shutil.rmtree(self.data.path("Files/Names"))
        editor.click(*to_window(editor, PICKED_SIZE, save_button(PICKED_SIZE)))
        program.wait_output(RETRY_QUESTION)
        self.assertIn("Could not create a new file (error: 3 )\n", program.errors())
        program.console_input("N\n")
        program.wait_exit()
        # Giving up starts the next quiz-screen run on the new catalogue entry, whose points were never saved.
        self.assertEqual(program.output(), RETRY_QUESTION + "unable to open txt file Afryka.txt")
        self.assertFalse(self.data.exists("Files/Names"))


if __name__ == "__main__":
    unittest.main()
