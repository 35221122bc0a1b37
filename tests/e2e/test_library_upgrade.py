"""Existing users get new maps: a data directory made before the bundled library grew is prepared by the
tool run.sh calls before every start, then the program runs in it. A bundled map the user deleted stays
deleted, the user's own map of a bundled map's name stays the user's, and a new bundled map is added at
the end of the catalogue, where the chooser page shows it, or in its group when the bundled library has
the chooser's groups. A bundled map the user has and never edited is
brought up to its corrected version; one the user edited is kept. Also the tool's exit codes, on which the
launchers rely."""

import os
import shutil
import subprocess
import unittest

from editor_flow import MENU_DESIGN_SIZE, to_window
from harness import (EndToEndTest, PREPARE_LIBRARY, file_tree, limit, prepare_library, settings_text, wait_until,
                     write_shipped_versions)

IMAGE_SIZE = (300, 200)
MAP_SAMPLE = (150, 100)  # a pixel of the map image clear of texts and markers
POINTS = [("Punkt", 250, 180)]
BUNDLED_BEFORE = ["Polska", "Europa", "Swiat", "Europa_Srodkowa"]
COLOURS = {"Polska": (200, 220, 240), "Europa": (220, 240, 200), "Swiat": (240, 200, 220),
           "Europa_Srodkowa": (200, 200, 240), "Rzeki": (60, 120, 220), "Gory": (120, 90, 40)}
OWN_RZEKI = (30, 200, 30)
# The colour Polska and Swiat had in the version shipped before the bundled maps were corrected.
OLDER_COLOUR = (90, 90, 90)
# Made by an earlier version: the four maps bundled then, Europa deleted by the user, and the user's own
# map Rzeki, a name the bundled library has taken since.
OLD_CATALOGUE = "Polska\nSwiat\nEuropa_Srodkowa\nRzeki\n"


def map_files(data, name):
    return data.read_bytes("Files/Maps/%s.png" % name), data.read_bytes("Files/Names/%s.txt" % name)


def near(colour, expected, tolerance=3):
    return all(abs(a - e) <= tolerance for a, e in zip(colour, expected))


def label_pixels(shot, row):
    return {shot.pixel(x, y) for y in range(12 + 35 * row, 12 + 35 * row + 35) for x in range(10, 60)}


def chooser_showing(menu, rows):
    """A screenshot of the chooser page once it shows its first `rows` rows."""
    def drawn():
        shot = menu.screenshot()
        return shot if len(label_pixels(shot, rows - 1)) > 1 else None
    return wait_until(drawn, what="%d rows on the chooser page" % rows)


class LibraryUpgrade(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.bundled = self.fresh_data()
        for name, colour in COLOURS.items():
            self.bundled.add_map(name, IMAGE_SIZE[0], IMAGE_SIZE[1], POINTS, colour)
        self.bundled.write("Files/mapnames.txt", "".join(name + "\n" for name in COLOURS))
        self.bundled.write("Files/Settings.txt", settings_text())
        self.data = self.fresh_data()
        # Polska as shipped before it was corrected, never edited; Swiat the same, but with a point the user
        # added.
        for name in ("Polska", "Swiat"):
            self.data.add_map(name, IMAGE_SIZE[0], IMAGE_SIZE[1], [("Stary", 20, 20)], OLDER_COLOUR)
        older = [(name,) + map_files(self.data, name) for name in ("Polska", "Swiat")]
        write_shipped_versions(self.bundled, older + [(name,) + map_files(self.bundled, name) for name in COLOURS])
        self.data.add_map("Swiat", IMAGE_SIZE[0], IMAGE_SIZE[1], [("Stary", 20, 20), ("Moj", 60, 60)], OLDER_COLOUR)
        self.data.add_map("Europa_Srodkowa", IMAGE_SIZE[0], IMAGE_SIZE[1], POINTS, COLOURS["Europa_Srodkowa"])
        self.data.add_map("Rzeki", IMAGE_SIZE[0], IMAGE_SIZE[1], [("Wisla", 20, 30)], OWN_RZEKI)
        self.data.write("Files/mapnames.txt", OLD_CATALOGUE)

    def test_new_bundled_map_appears_at_the_end_of_the_chooser(self):
        own_rzeki, edited_swiat = map_files(self.data, "Rzeki"), map_files(self.data, "Swiat")
        code, output = prepare_library(self.bundled.files, self.data.root)
        self.assertEqual(code, 0, output)
        self.assertIn("New bundled maps added at the end of the list: Gory", output)
        self.assertIn("Bundled maps brought up to their corrected version: Polska\n", output)
        self.assertEqual(map_files(self.data, "Polska"), map_files(self.bundled, "Polska"), "the unedited Polska")
        self.assertEqual(map_files(self.data, "Swiat"), edited_swiat, "the Swiat the user edited is kept")
        self.assertEqual(self.data.read("Files/mapnames.txt"), OLD_CATALOGUE + "Gory\n")
        self.assertFalse(self.data.exists("Files/Maps/Europa.png"), "the deleted bundled map stays deleted")
        self.assertEqual(map_files(self.data, "Rzeki"), own_rzeki, "the user's own Rzeki is untouched")
        self.assertEqual(map_files(self.data, "Gory"), map_files(self.bundled, "Gory"))
        self.assertEqual(self.data.read("bundled-maps.txt").split(), BUNDLED_BEFORE + ["Rzeki", "Gory"])

        tree = file_tree(self.data.root)
        self.assertEqual(prepare_library(self.bundled.files, self.data.root), (0, ""), "a second run has nothing to do")
        self.assertEqual(file_tree(self.data.root), tree)

        self.data.write("Files/Settings.txt", settings_text(map_index=0, shown=1, menu_page=1))
        program = self.start()
        map_window, menu = program.window(), program.window("Menu")
        wait_until(lambda: menu.geometry()[:2] == (map_window.size()[0], 0), what="the menu beside the map window")
        shot = chooser_showing(menu, rows=5)
        self.assertEqual(len(label_pixels(shot, 5)), 1, "there is no sixth row")
        menu.focus()
        menu.click_held(*to_window(menu, MENU_DESIGN_SIZE, (18, 12 + 35 * 4 + 18)))
        new_map_window = program.window(other_than=map_window)
        self.assertEqual(self.data.settings_numbers()[3], 4, "the fifth map, Gory, is current")
        wait_until(lambda: near(new_map_window.screenshot().pixel(*MAP_SAMPLE), COLOURS["Gory"]),
                   what="the map Gory in the new map window")

    def test_a_new_bundled_map_shows_in_its_group_though_appended_to_the_catalogue(self):
        groups = "Polska Polska\nGory Polska\nRzeki Polska\nEuropa Europa\nEuropa_Srodkowa Europa\nSwiat Swiat\n"
        self.bundled.write("Files/map-groups.txt", groups)
        code, output = prepare_library(self.bundled.files, self.data.root)
        self.assertEqual(code, 0, output)
        self.assertEqual(self.data.read("Files/mapnames.txt"), OLD_CATALOGUE + "Gory\n")
        self.assertEqual(self.data.read("Files/map-groups.txt"), groups)

        # The page: Polska's heading, Polska, Gory, Rzeki, then Europa's heading and Europa_Srodkowa, ...
        self.data.write("Files/Settings.txt", settings_text(map_index=0, shown=1, menu_page=1))
        program = self.start()
        map_window, menu = program.window(), program.window("Menu")
        chooser_showing(menu, rows=8)
        menu.focus()
        menu.click_held(*to_window(menu, MENU_DESIGN_SIZE, (18, 12 + 35 * 2 + 18)))
        new_map_window = program.window(other_than=map_window)
        self.assertEqual(self.data.settings_numbers()[3], 4, "Gory, the catalogue's fifth map, is current")
        wait_until(lambda: near(new_map_window.screenshot().pixel(*MAP_SAMPLE), COLOURS["Gory"]),
                   what="the map Gory in the new map window")

    def test_corrected_map_shows_on_the_next_start(self):
        self.assertEqual(prepare_library(self.bundled.files, self.data.root)[0], 0)
        self.data.write("Files/Settings.txt", settings_text(map_index=0))
        program = self.start()
        wait_until(lambda: near(program.window().screenshot().pixel(*MAP_SAMPLE), COLOURS["Polska"]),
                   what="the corrected Polska in the map window")

    def test_exit_codes(self):
        """0 ready, 3 ready but no new maps this time, 1 no library to start on, 2 a wrong command line."""
        os.mkdir(self.data.path("bundled-maps.txt"))
        tree = file_tree(self.data.root)
        code, output = prepare_library(self.bundled.files, self.data.root)
        self.assertEqual(code, 3, output)
        self.assertIn("bundled-maps.txt (a folder is in its place); no bundled maps are added", output)
        self.assertEqual(file_tree(self.data.root), tree)

        shutil.rmtree(self.data.files)
        self.data.write("Files", "a file where the library should be")
        self.assertEqual(prepare_library(self.bundled.files, self.data.root)[0], 1)

        fresh = os.path.join(self.data.root, "fresh")
        self.assertEqual(prepare_library(self.bundled.files, fresh)[0], 0)
        self.assertEqual(file_tree(os.path.join(fresh, "Files")), file_tree(self.bundled.files))

        usage = subprocess.run([PREPARE_LIBRARY, self.bundled.files], capture_output=True, text=True, timeout=limit(60))
        self.assertEqual((usage.returncode, usage.stderr),
                         (2, "usage: mapownik-prepare-library BUNDLED_FILES_DIR DATA_DIR\n"))


if __name__ == "__main__":
    unittest.main()
