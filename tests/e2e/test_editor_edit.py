"""Editing a library map: the edit icon opens the editor on the map's image, a new point is placed,
named and saved in map-image pixels; closing without saving changes nothing; a failing save asks on the
console whether to try again."""

import os
import shutil
import unittest

from editor_flow import RETRY_QUESTION, WRONG_ANSWER_HINT, click_image, open_editor_with_edit_icon
from harness import EndToEndTest, file_tree, settings_text, xdotool
from layout import GREEN, ORANGE, save_button, to_window

PLAIN_COLOUR = (200, 220, 240)
EDITED_COLOUR = (120, 200, 120)
EDITED_SIZE = (240, 160)
NEW_POINT = (80, 40)  # map-image pixels


class EditingAMap(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.data.add_map("Plain", 300, 200, [("A", 50, 50)], PLAIN_COLOUR)
        self.data.add_map("Zweite", EDITED_SIZE[0], EDITED_SIZE[1], [("B", 30, 30)], EDITED_COLOUR)
        self.data.write("Files/mapnames.txt", "Plain\nZweite\n")
        # Zweite is current, its window twice the image size, the menu window open on the chooser page.
        self.data.write("Files/Settings.txt", settings_text(tryb=2, screen_x=480, screen_y=320, map_index=1,
                                                            shown=1, menu_page=1))

    def library_files(self):
        return file_tree(self.data.files)

    def add_named_point(self, editor):
        click_image(editor, EDITED_SIZE, NEW_POINT)
        editor.key("shift+n", "o", "w", "a", "space", "shift+h", "u", "t", "a")
        shot = editor.screenshot()
        self.assert_colour(shot.pixel(*map(int, to_window(editor, EDITED_SIZE, NEW_POINT))), ORANGE,
                           where="on the new point while it is named")
        editor.key("Return")

    def test_edit_icon_opens_the_map_image_with_its_points(self):
        program = self.start()
        editor = open_editor_with_edit_icon(program, 1)
        editor.wait_for_size((480, 320), "the editor window at the map window's size")
        shot = editor.screenshot()
        # Above the prompt, which takes two rows across an image this narrow.
        self.assert_colour(shot.pixel(200, 40), EDITED_COLOUR, where="on the map image")
        self.assert_colour(shot.pixel(60, 60), GREEN, where="on the marker of B at 30,30")
        self.assertEqual(self.data.read("Files/newdir.txt"), "Files/Maps/Zweite.png")

    def test_saved_point_is_in_map_image_pixels_and_shown_by_the_next_run(self):
        program = self.start()
        editor = open_editor_with_edit_icon(program, 1)
        self.add_named_point(editor)
        click_image(editor, EDITED_SIZE, save_button(EDITED_SIZE))
        next_run = program.window(other_than=editor)
        self.assertEqual(self.data.read("Files/Names/Zweite.txt"), "B 30 30\nNowa_Huta 80 40\n")
        self.assertEqual(self.data.read("Files/newdir.txt"), "")
        self.assertEqual(self.data.read("Files/mapnames.txt"), "Plain\nZweite\n")
        self.assertEqual(self.data.settings_numbers()[1:4], [480, 320, 1])
        shot = next_run.screenshot()
        marker = shot.pixel(*map(int, to_window(next_run, EDITED_SIZE, NEW_POINT)))
        self.assertNotEqual(marker, EDITED_COLOUR, "the next run draws no marker at the saved point")
        self.assert_colour(shot.pixel(*map(int, to_window(next_run, EDITED_SIZE, (150, 70)))), EDITED_COLOUR,
                           where="away from the markers")

    def test_polish_letters_typed_for_a_name_are_saved_as_their_base_letters(self):
        program = self.start()
        editor = open_editor_with_edit_icon(program, 1)
        click_image(editor, EDITED_SIZE, NEW_POINT)
        editor.focus()
        xdotool("type", "--delay", 60, "Góra Łysa")
        editor.key("Return")
        click_image(editor, EDITED_SIZE, save_button(EDITED_SIZE))
        program.window(other_than=editor)
        self.assertEqual(self.data.read("Files/Names/Zweite.txt"), "B 30 30\nGora_Lysa 80 40\n")

    def test_closing_the_editor_without_saving_changes_nothing(self):
        program = self.start()
        editor = open_editor_with_edit_icon(program, 1)
        before = self.library_files()
        self.add_named_point(editor)
        click_image(editor, EDITED_SIZE, (30, 30))
        editor.key("Delete")
        editor.close_button()
        program.window(other_than=editor)
        self.assertEqual(self.library_files(), before)
        self.assertEqual(self.data.read("Files/newdir.txt"), "Files/Maps/Zweite.png")

    def test_a_failing_save_asks_again_on_t_and_gives_up_on_n(self):
        program = self.start(stdin_text="t\nT\nN\n")
        editor = open_editor_with_edit_icon(program, 1)
        shutil.rmtree(self.data.path("Files/Names"))
        self.add_named_point(editor)
        click_image(editor, EDITED_SIZE, save_button(EDITED_SIZE))
        program.wait_exit()
        # Giving up starts the next quiz-screen run, which cannot find the map's points and ends the program.
        self.assertEqual(program.output(), RETRY_QUESTION + WRONG_ANSWER_HINT + RETRY_QUESTION +
                         "unable to open txt file Zweite.txt")
        self.assertFalse(self.data.exists("Files/Names"))

    def test_t_retries_the_save_once_the_cause_is_mended(self):
        program = self.start(keep_stdin_open=True)
        editor = open_editor_with_edit_icon(program, 1)
        points = self.data.read("Files/Names/Zweite.txt")
        shutil.rmtree(self.data.path("Files/Names"))
        self.add_named_point(editor)
        click_image(editor, EDITED_SIZE, save_button(EDITED_SIZE))
        program.wait_output(RETRY_QUESTION)
        os.makedirs(self.data.path("Files/Names"))
        program.console_input("T\n")
        program.window(other_than=editor)
        self.assertEqual(self.data.read("Files/Names/Zweite.txt"), points + "Nowa_Huta 80 40\n")
        self.assertEqual(program.output().count(RETRY_QUESTION), 1)

    def test_end_of_console_input_at_the_question_gives_up(self):
        program = self.start(stdin_text="")
        editor = open_editor_with_edit_icon(program, 1)
        shutil.rmtree(self.data.path("Files/Names"))
        click_image(editor, EDITED_SIZE, save_button(EDITED_SIZE))
        program.wait_exit()
        self.assertEqual(program.output(), RETRY_QUESTION + "unable to open txt file Zweite.txt")


if __name__ == "__main__":
    unittest.main()
