"""The quiz screen on a bundled map with the menu shown, a few points found in the easy quiz: Polska,
Afryka_panstwa for the maps of countries, Polska_rzeki for the physical maps and Europa_gory for those on
shaded relief. With MAPOWNIK_SCREENSHOT (Polska), MAPOWNIK_SCREENSHOT_COUNTRIES (Afryka_panstwa),
MAPOWNIK_SCREENSHOT_PHYSICAL (Polska_rzeki) or MAPOWNIK_SCREENSHOT_RELIEF (Europa_gory) set to a file name,
the picture of both windows is saved there (the README's screenshots are made this way)."""

import os
import unittest

from harness import EndToEndTest, easy_quiz_order, screen_region, settings_text, wait_until
from layout import GREEN, RED

FOUND = 3


class BundledMap(EndToEndTest):
    def test_polska_in_the_easy_quiz_with_the_menu_shown(self):
        self.play_easy_quiz("Polska", "MAPOWNIK_SCREENSHOT")

    def test_a_map_of_countries_in_the_easy_quiz_with_the_menu_shown(self):
        self.play_easy_quiz("Afryka_panstwa", "MAPOWNIK_SCREENSHOT_COUNTRIES")

    def test_a_physical_map_in_the_easy_quiz_with_the_menu_shown(self):
        self.play_easy_quiz("Polska_rzeki", "MAPOWNIK_SCREENSHOT_PHYSICAL")

    def test_a_map_of_mountains_on_shaded_relief_in_the_easy_quiz_with_the_menu_shown(self):
        self.play_easy_quiz("Europa_gory", "MAPOWNIK_SCREENSHOT_RELIEF")

    def play_easy_quiz(self, map_name, screenshot_variable):
        points = self.data.add_bundled_map(map_name)
        self.data.write("Files/mapnames.txt", map_name + "\n")
        self.data.write("Files/Settings.txt", settings_text(tryb=1, shown=1))
        program = self.start()
        map_window = program.window()
        menu = program.window("Menu")
        width, height = map_window.size()
        wait_until(lambda: menu.geometry()[:2] == (width, 0), what="the menu beside the map window")

        order = easy_quiz_order(len(points))
        for point in order[:FOUND]:
            _, x, y = points[point]
            map_window.click(x, y)
            map_window.wait_for_colour((x, y), GREEN, "%s found" % points[point][0])
        map_window.move_mouse(width // 2, 40)

        shot = screen_region(0, 0, width + menu.size()[0], max(height, menu.size()[1]))
        for point, (name, x, y) in enumerate(points):
            self.assert_colour(shot.pixel(x, y), GREEN if point in order[:FOUND] else RED, where="at " + name)
        if os.environ.get(screenshot_variable):
            shot.save(os.environ[screenshot_variable])


if __name__ == "__main__":
    unittest.main()
