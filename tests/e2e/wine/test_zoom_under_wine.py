"""The Windows program zooms as on Linux: three wheel notches over the map keep the map point under the
pointer where it is and move a marker away from it by 1.25 cubed, Home shows the whole map again, and the
window keeps its size."""

import math
import unittest

from harness import settings_text, wait_until
from layout import RED
from wine_program import WineTest, setUpModule, tearDownModule  # noqa: F401

MAP_SIZE = (640, 400)
MAP_COLOUR = (200, 220, 240)
POINT = (300, 200)
POINTER = (340, 200)
WHEEL_UP = 4


def shown(point, zoom, held):
    """Where a map pixel is shown after zooming by `zoom` with the map point under window pixel `held`
    kept in place (the window at the image's size)."""
    return tuple(math.floor((p + 0.5 - h) * zoom + h) for p, h in zip(point, held))


class ZoomUnderWine(WineTest):
    def wait_for_colour(self, window, point, colour, what):
        wait_until(lambda: self.is_colour(window.screenshot().pixel(*point), colour), what=what)

    def test_the_wheel_zooms_at_the_pointer_and_home_shows_the_whole_map(self):
        self.data.add_map("Blisko", MAP_SIZE[0], MAP_SIZE[1], [("Alfa", *POINT), ("Beta", 500, 300)], MAP_COLOUR)
        self.data.write("Files/mapnames.txt", "Blisko\n")
        self.data.write("Files/Settings.txt", settings_text(tryb=1, screen_x=MAP_SIZE[0], screen_y=MAP_SIZE[1]))
        _, window = self.start_settled(MAP_SIZE)
        self.wait_for_colour(window, POINT, RED, "the marker at the whole map")
        for _ in range(3):
            window.click(*POINTER, button=WHEEL_UP)
        zoomed = shown(POINT, 1.25 ** 3, POINTER)
        self.wait_for_colour(window, zoomed, RED, "the marker where three notches put it")
        self.assertTrue(self.is_colour(window.screenshot().pixel(*POINT), MAP_COLOUR), "the map, zoomed, where the marker was")
        window.focus()
        window.key("Home")
        self.wait_for_colour(window, POINT, RED, "the marker back at the whole map")
        self.assertEqual(window.size(), MAP_SIZE, "the window keeps its size")


if __name__ == "__main__":
    unittest.main()
