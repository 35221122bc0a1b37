"""The Windows program in a folder holding the library that comes with it: the map window shows the
map, a click on the asked point in the easy quiz scores, "Pokaz menu" opens the menu window, and Escape
ends the program with the eight settings saved."""

import subprocess
import unittest

from harness import easy_quiz_order, limit, wait_until
from layout import GREEN, menu_toggle
from wine_program import WineTest, end_with_escape, msvcrt_rand_values, setUpModule, tearDownModule  # noqa: F401


class PackedLibrary(WineTest):
    def setUp(self):
        super().setUp()
        self.use_packed_library()
        settings = self.data.settings_numbers()
        self.map_name = self.data.read("Files/mapnames.txt").split()[int(settings[3])]
        self.image_size = self.image_pixels()[:2]
        self.window_size = (int(settings[1]), int(settings[2]))

    def image_pixels(self):
        """(width, height, rgb) of the current map's image."""
        image = self.data.path("Files/Maps/%s.png" % self.map_name)
        size = subprocess.run(["identify", "-format", "%w %h", image], capture_output=True, text=True,
                              check=True, timeout=limit(30)).stdout.split()
        rgb = subprocess.run(["convert", image, "-depth", "8", "rgb:-"], capture_output=True, check=True,
                             timeout=limit(30)).stdout
        return int(size[0]), int(size[1]), rgb

    def to_window(self, window, x, y):
        width, height = window.size()
        return int(x * width / self.image_size[0]), int(y * height / self.image_size[1])

    def points(self):
        tokens = self.data.read("Files/Names/%s.txt" % self.map_name).split()
        return [(tokens[i], int(tokens[i + 1]), int(tokens[i + 2])) for i in range(0, len(tokens) - 2, 3)]

    def test_map_window_shows_the_stretched_map_image(self):
        _, window = self.start_settled(self.window_size)
        shot = window.screenshot()
        width, _, rgb = self.image_pixels()
        # A grid over the middle of the image, where neither the texts nor most markers lie.
        spots = [(self.image_size[0] * i // 10, self.image_size[1] * j // 10) for i in range(3, 8) for j in range(3, 8)]
        matching = 0
        for x, y in spots:
            offset = (y * width + x) * 3
            expected = tuple(rgb[offset:offset + 3])
            actual = shot.pixel(*self.to_window(window, x, y))
            matching += self.is_colour(actual, expected, tolerance=12)
        # Stretching picks a neighbouring image pixel now and then, which differs at an edge of the map.
        self.assertGreaterEqual(matching, len(spots) * 8 // 10, "the window does not show the map image")

    def test_a_click_on_the_asked_point_in_the_easy_quiz_scores(self):
        self.assertEqual(self.data.settings_numbers()[0], 1, "the packed settings start in the easy quiz")
        points = self.points()
        asked = easy_quiz_order(len(points), rand_sequence=msvcrt_rand_values)[0]
        _, window = self.start_settled(self.window_size)
        _, x, y = points[asked]
        window.click(*self.to_window(window, x, y))
        wait_until(lambda: self.is_colour(window.screenshot().pixel(*self.to_window(window, x, y)), GREEN),
                   what="the marker of %s to turn green" % points[asked][0])

    def test_menu_opens_and_escape_ends_with_eight_settings_saved(self):
        program, window = self.start_settled(self.window_size)
        window.click(*self.to_window(window, *menu_toggle(self.image_size[0])))
        program.window("Menu")
        self.assertEqual(end_with_escape(program, window), 0)
        settings = self.data.settings_numbers()
        self.assertEqual(len(settings), 8)
        self.assertEqual(settings[4], 1, "the menu window was shown at the end")


if __name__ == "__main__":
    unittest.main()
