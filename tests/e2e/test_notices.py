"""Every refusal is shown in the window where the user acted, not only on the console: a typed scale the
window cannot take (menu window, controls page), "Dodaj mapke" without a dialog program, with a file that
is not a .png, with a file name holding a space or with a file that is no image (menu window, chooser
page), and a save that failed and waits for the console's answer (editor window). The program runs with
MAPOWNIK_TEST_HOOKS set, so it also writes each shown text to standard error; the scenarios wait for that
and then read the pixels of the light band the text stands on. A notice lasts four seconds of the
program's ticks, less than a screenshot or a window lookup may take on a busy machine, so the band is
looked at with the program stopped (SIGSTOP): its ticks stand still while the screenshot is taken."""

import os
import shutil
import signal
import stat
import unittest

from editor_flow import click_image, hold_on_menu, open_editor_with_edit_icon
from layout import ADD_MAP_LABEL, MENU_DESIGN_SIZE, save_button, to_window
from harness import EndToEndTest, pause, settings_text, wait_until, write_png, xdotool
from layout import EMPTY_CONTROLS_SPOT

HOOKS = {"MAPOWNIK_TEST_HOOKS": "1"}
MAP_SIZE = (300, 200)
WIDTH_ENTRY_BOX = (285, 340)
MAP_COLOUR = (200, 220, 240)


def over(background):
    """The band's translucent light yellow (255, 240, 190, alpha 230) over a background colour."""
    return tuple(round((b * 230 + g * 25) / 255) for b, g in zip((255, 240, 190), background))


MENU_BAND = over((255, 255, 255))
EDITOR_BAND = over(MAP_COLOUR)
# The band lies above the links at the bottom of the menu; its right end holds no text.
MENU_BAND_SPOT = (395, 1000 - 125 + 3)
# In the editor the band lies at the top of the image.
EDITOR_BAND_SPOT = (MAP_SIZE[0] - 3, 3)

SCALE_REFUSED = "Tej skali nie da sie ustawic: / okno moze miec od 1 x 1 / do %d x %d pikseli"  # the screen's room
NO_DIALOG = "Brak okna wyboru plikow: / zainstaluj zenity lub kdialog"
NOT_PNG = "Wybierz obraz .png / (koncowka malymi literami)"
SPACE_IN_NAME = "Nazwa pliku ma spacje: / zmien ja na jedno slowo / (np. Mapa_Polski.png)"
NOT_AN_IMAGE = "Tego pliku nie da sie / otworzyc jako obrazu PNG"
SAVE_FAILED = "Zapis mapki nie powiodl sie. / Odpowiedz w konsoli: / T - ponow, N - porzuc"


class Notices(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.data.add_map("Plain", MAP_SIZE[0], MAP_SIZE[1], [("A", 50, 50)], MAP_COLOUR)
        self.data.write("Files/mapnames.txt", "Plain\n")

    def start_on_page(self, menu_page, environment=None, **kwargs):
        self.data.write("Files/Settings.txt", settings_text(tryb=2, shown=1, menu_page=menu_page))
        program = self.start(environment=dict(HOOKS, **(environment or {})), **kwargs)
        program.window()
        return program

    def wait_notice(self, program, text):
        wait_until(lambda: "notice: %s\n" % text in program.errors(), what="the notice %r" % text)

    def band_pixel(self, window, design_size, spot):
        return window.screenshot().pixel(*map(int, to_window(window, design_size, spot)))

    def menu_band_shown(self, menu):
        return self.is_colour(self.band_pixel(menu, MENU_DESIGN_SIZE, MENU_BAND_SPOT), MENU_BAND)

    def assert_menu_band_shown(self, program, menu):
        """The band on the screen while the notice lasts. Each look is taken with the program stopped, so
        the notice cannot run out during it; between looks the program runs a few ticks to draw."""
        def seen_while_stopped():
            os.killpg(program.process.pid, signal.SIGSTOP)
            try:
                return self.menu_band_shown(menu)
            finally:
                os.killpg(program.process.pid, signal.SIGCONT)
        wait_until(seen_while_stopped, what="the menu's notice band shown")

    def assert_menu_band_gone(self, menu):
        wait_until(lambda: not self.menu_band_shown(menu), what="the menu's notice band gone")

    @staticmethod
    def is_colour(actual, expected):
        return all(abs(a - e) <= 4 for a, e in zip(actual, expected))

    def fake_dialog_choosing(self, path):
        """A folder for PATH whose zenity answers with `path`, as if the user had chosen it."""
        folder = self.data.path("bin")
        os.makedirs(folder, exist_ok=True)
        script = os.path.join(folder, "zenity")
        with open(script, "w") as out:
            out.write("#!/bin/sh\necho '%s'\n" % path)
        os.chmod(script, stat.S_IRWXU)
        return {"PATH": folder + ":/usr/bin:/bin"}

    def empty_folder(self):
        folder = self.data.path("nobin")
        os.makedirs(folder, exist_ok=True)
        return folder

    def press_add_map(self, program):
        """A click held long enough for the chooser, which polls the button once a frame, to see it."""
        hold_on_menu(program, ADD_MAP_LABEL)
        pause(0.1)
        xdotool("mouseup", 1)

    def test_a_refused_typed_scale_is_shown_until_the_next_press(self):
        program = self.start_on_page(0)
        menu = program.window("Menu")
        menu.click(*to_window(menu, MENU_DESIGN_SIZE, WIDTH_ENTRY_BOX))
        menu.key("0", "Return")
        # With no window manager the room is the whole screen.
        self.wait_notice(program, SCALE_REFUSED % tuple(map(int, xdotool("getdisplaygeometry").split())))
        self.assert_menu_band_shown(program, menu)
        pause(0.3)  # past the notice's grace ticks, whose presses belong to the action that raised it
        menu.click(*to_window(menu, MENU_DESIGN_SIZE, EMPTY_CONTROLS_SPOT))
        self.assert_menu_band_gone(menu)
        self.assertEqual(program.output(), "", "the console has no message for it")

    def test_add_map_refusals_are_shown_in_the_menu(self):
        write_png(self.data.path("Mapa Polski.png"), 40, 30, (90, 160, 90))
        self.data.write("Tekst.png", "Krakow 412 633\n")
        cases = [
            ("no dialog program", None, NO_DIALOG, "No file dialog found: install zenity or kdialog to add maps\n"),
            ("a file that is not a .png", "Zdjecie.jpg", NOT_PNG, ""),
            ("a file name with a space", "Mapa Polski.png", SPACE_IN_NAME,
             "The map name \"Mapa Polski\" contains whitespace; rename the image to one word\n"),
            ("a file that is no image", "Tekst.png", NOT_AN_IMAGE,
             "unable to load the image %s\n" % self.data.path("Tekst.png")),
        ]
        for what, chosen, notice, console in cases:
            with self.subTest(what):
                self.end_programs()
                environment = (self.fake_dialog_choosing(self.data.path(chosen)) if chosen
                               else {"PATH": self.empty_folder()})
                program = self.start_on_page(1, environment)
                map_window = program.window()
                menu = program.window("Menu")
                self.press_add_map(program)
                self.wait_notice(program, notice)
                self.assert_menu_band_shown(program, menu)
                # The chooser acts on every frame the button is held, and this dialog answers at once.
                self.assertTrue(program.output().startswith(console), program.output())
                self.assertEqual(program.output().replace(console, ""), "")
                self.assertEqual(program.window().wid, map_window.wid, "the quiz screen goes on")
                self.assertFalse(self.data.exists("Files/newdir.txt"))

    def test_a_failed_save_is_shown_in_the_editor_while_the_console_asks(self):
        program = self.start_on_page(1, keep_stdin_open=True)
        editor = open_editor_with_edit_icon(program, 0)
        points = self.data.read("Files/Names/Plain.txt")
        shutil.rmtree(self.data.path("Files/Names"))
        click_image(editor, MAP_SIZE, save_button(MAP_SIZE))
        program.wait_output("Zapisywanie plikow nie powiodlo sie")
        self.wait_notice(program, SAVE_FAILED)
        self.assert_colour(self.band_pixel(editor, MAP_SIZE, EDITOR_BAND_SPOT), EDITOR_BAND, tolerance=4,
                           where="on the editor's notice band")
        os.makedirs(self.data.path("Files/Names"))
        program.console_input("T\n")
        program.window(other_than=editor)
        self.assertEqual(self.data.read("Files/Names/Plain.txt"), points)
        self.assertEqual(program.errors().count("notice: " + SAVE_FAILED), 1)


if __name__ == "__main__":
    unittest.main()
