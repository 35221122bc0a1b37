"""The chooser shows the maps in the groups of Files/map-groups.txt, each under its heading, a user's own
maps under "Moje mapki" at the end, while the catalogue keeps its order: a press on a row chooses, and a bin
deletes, the map drawn there. A missing or broken group file shows the catalogue's order without headings.
With MAPOWNIK_SCREENSHOT_GROUPS set to a folder, the bundled library's grouped chooser is saved there as it
opens (chooser.png) and scrolled to its end (chooser_scrolled.png): the README's screenshots are made this
way."""

import os
import shutil
import unittest

from chooser_actions import delete_with_bin
from harness import BUNDLED_FILES, EndToEndTest, near_colour, settings_text, wait_until
from layout import label_area, map_label

ROWS_IN_VIEW = 27   # lines 35 units apart from 10 down to "Powrot" at 960
SCROLL_BAR_X = 398
THUMB = (120, 120, 120)  # scrollThumbColour in menu/chooser_page.cpp

MAP_SAMPLE = (250, 150)  # a pixel of the map image clear of texts and markers
HEADING_COLOUR = (40, 40, 110)  # groupHeadingColour in menu/chooser_page.cpp
# The catalogue in the order users' libraries have it: a user's own map first, bundled maps appended later.
CATALOGUE = ["Moja", "Swiat_x", "Polska_a", "Europa_b", "Polska_c"]
GROUPS = "Polska_a Polska\nPolska_c Polska\nEuropa_b Europa\nSwiat_x Swiat\nUsuniety Swiat\n"
# The page's lines: a heading's group, or a map's name.
LINES = [("heading", "Polska"), ("map", "Polska_a"), ("map", "Polska_c"), ("heading", "Europa"),
         ("map", "Europa_b"), ("heading", "Swiat"), ("map", "Swiat_x"), ("heading", "Moje mapki"), ("map", "Moja")]


def colour(name):
    index = CATALOGUE.index(name)
    return (40 + 50 * index, 230 - 40 * index, 120)


def heading_ink(shot, line):
    left, top, right, bottom = label_area(line)
    return sum(1 for y in range(top, bottom) for x in range(left, right)
               if near_colour(shot.pixel(x, y), HEADING_COLOUR, tolerance=30))


class GroupedChooser(EndToEndTest):
    def setUp(self):
        super().setUp()
        for name in CATALOGUE:
            self.data.add_map(name, 500, 300, [("P", 400, 250)], colour(name))
        self.data.write("Files/mapnames.txt", "".join(n + "\n" for n in CATALOGUE))

    def start_on_chooser(self, current_map=0):
        self.data.write("Files/Settings.txt", settings_text(map_index=current_map, shown=1, menu_page=1))
        program = self.start()
        menu = program.window("Menu")
        menu.focus()
        return program, program.window(), menu

    def assert_map_shown(self, map_window, name):
        map_window.wait_for_colour(MAP_SAMPLE, colour(name), "map %s shown" % name)

    def assert_headings(self, menu, heading_lines):
        shot = menu.screenshot()
        for line in range(len(CATALOGUE) + 4):
            if line in heading_lines:
                self.assertGreater(heading_ink(shot, line), 20, "a heading drawn on line %d" % line)
            else:
                self.assertEqual(heading_ink(shot, line), 0, "no heading on line %d" % line)

    def test_rows_stand_under_their_group_headings_and_a_press_chooses_the_map_drawn_there(self):
        self.data.write("Files/map-groups.txt", GROUPS)
        program, map_window, menu = self.start_on_chooser()
        self.assert_map_shown(map_window, "Moja")
        self.assert_headings(menu, [i for i, (kind, _) in enumerate(LINES) if kind == "heading"])
        line = LINES.index(("map", "Europa_b"))
        menu.click_held(*map_label(line))
        new_map_window = program.window(other_than=map_window)
        self.assert_map_shown(new_map_window, "Europa_b")
        self.assertEqual(self.data.settings_numbers()[3], CATALOGUE.index("Europa_b"))
        self.assertEqual(self.data.read("Files/mapnames.txt").split(), CATALOGUE, "the catalogue keeps its order")

        # A press on a heading chooses nothing; a bin deletes the map of its own line.
        menu = program.window("Menu", other_than=menu)
        menu.focus()
        menu.click_held(*map_label(LINES.index(("heading", "Swiat"))))
        delete_with_bin(menu, LINES.index(("map", "Swiat_x")))
        program.window(other_than=new_map_window)
        self.assertEqual(self.data.read("Files/mapnames.txt").split(), ["Moja", "Polska_a", "Europa_b", "Polska_c"])
        self.assertFalse(self.data.exists("Files/Names/Swiat_x.txt"))

    def test_without_a_readable_group_file_the_catalogues_order_shows_without_headings(self):
        for groups in (None, "Polska_a Polska\nEuropa_b\n"):  # no file, then a line without a group
            with self.subTest(groups=groups):
                if groups is not None:
                    self.data.write("Files/map-groups.txt", groups)
                program, map_window, menu = self.start_on_chooser(current_map=1)
                self.assertTrue(program.running())
                self.assert_headings(menu, [])
                menu.click_held(*map_label(3))
                self.assert_map_shown(program.window(other_than=map_window), CATALOGUE[3])
                self.assertEqual(self.data.settings_numbers()[3], 3)
                self.end_programs()


class BundledGroups(EndToEndTest):
    def test_the_bundled_maps_start_with_poland_and_end_with_the_world(self):
        with open(os.path.join(BUNDLED_FILES, "mapnames.txt")) as catalogue:
            names = catalogue.read().split()
        for bundled in names:
            self.data.add_bundled_map(bundled)
        shutil.copy(os.path.join(BUNDLED_FILES, "map-groups.txt"), self.data.files)
        with open(os.path.join(BUNDLED_FILES, "map-groups.txt")) as groups:
            shown = [line.split()[0] for line in groups if line.strip()]
        self.data.write("Files/mapnames.txt", "".join(n + "\n" for n in names))
        self.data.write("Files/Settings.txt", settings_text(map_index=0, shown=1, menu_page=1))
        program = self.start()
        map_window, menu = program.window(), program.window("Menu")
        menu.focus()
        screenshots = os.environ.get("MAPOWNIK_SCREENSHOT_GROUPS")
        shot = menu.screenshot()
        if screenshots:
            shot.save(os.path.join(screenshots, "chooser.png"))
        self.assertGreater(heading_ink(shot, 0), 20, "the heading Polska first")
        # The current map, Polska, heads the first group; the third line is the group's second map.
        self.assertEqual(shown[0], names[0])
        menu.click_held(*map_label(2))
        map_window = program.window(other_than=map_window)
        self.assertEqual(names[int(self.data.settings_numbers()[3])], shown[1])

        # End shows the last line: the world's last map, the last in the group file.
        menu = program.window("Menu", other_than=menu)
        menu.key("End")
        wait_until(lambda: menu.screenshot().pixel(SCROLL_BAR_X, 940) == THUMB, what="the view at the end")
        if screenshots:
            menu.screenshot().save(os.path.join(screenshots, "chooser_scrolled.png"))
        menu.click_held(*map_label(ROWS_IN_VIEW - 1))
        program.window(other_than=map_window)
        self.assertEqual(names[int(self.data.settings_numbers()[3])], shown[-1])


if __name__ == "__main__":
    unittest.main()
