"""The windows draw themselves again whenever their pixels are lost, with nothing else happening: a window
of another program laid over them and taken away, or the menu window opening over a narrow map before it
moves beside it. Nothing on these screens animates, so only the X server's word can make them draw."""

import subprocess
import unittest

from harness import COVER_WINDOW, EndToEndTest, limit, near_colour, settings_text, wait_until, xdotool
from layout import EMPTY_CONTROLS_SPOT, menu_toggle

MAP_COLOUR = (200, 220, 240)
BLACK = (0, 0, 0)
MENU_WHITE = (255, 255, 255)
EMPTY_MAP_SPOTS = [(10, 10), (280, 120), (20, 205), (280, 205)]  # away from the texts and the marker


class CoverWindow:
    """Another program's black window over a part of the screen, until `uncover`."""

    def __init__(self, x, y, width, height):
        self.process = subprocess.Popen([COVER_WINDOW, str(x), str(y), str(width), str(height)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        assert self.process.stdout.readline().strip() == "covered"

    def uncover(self):
        self.process.stdin.write("\n")
        self.process.stdin.flush()
        assert self.process.stdout.readline().strip() == "uncovered"
        self.process.wait(timeout=limit(15))


class WindowRepaint(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.data.add_map("Waska", 300, 220, [("Alfa", 150, 180)], MAP_COLOUR)
        self.data.write("Files/mapnames.txt", "Waska\n")

    def map_shows_the_map(self, window):
        shot = window.screenshot()
        return all(near_colour(shot.pixel(x, y), MAP_COLOUR) for x, y in EMPTY_MAP_SPOTS)

    def cover_and_uncover(self, window, inside_colour, spots):
        xdotool("mousemove", 2500, 1550)  # away from every window: covering sends no pointer events
        x, y, width, height = window.geometry()
        cover = CoverWindow(x, y, width, height)
        try:
            shot = window.screenshot()
            for spot in spots:
                self.assert_colour(shot.pixel(*spot), BLACK, where="under the cover at %s" % (spot,))
        finally:
            cover.uncover()
        wait_until(lambda: all(near_colour(window.screenshot().pixel(*s), inside_colour) for s in spots),
                   what="the window drawn again after the cover went away")

    def test_the_map_window_draws_again_when_uncovered(self):
        self.data.write("Files/Settings.txt", settings_text(tryb=1))
        map_window = self.start().window()
        wait_until(lambda: self.map_shows_the_map(map_window), what="the map drawn")
        self.cover_and_uncover(map_window, MAP_COLOUR, EMPTY_MAP_SPOTS)

    def test_the_menu_window_draws_again_when_uncovered(self):
        self.data.write("Files/Settings.txt", settings_text(tryb=1, shown=1))
        program = self.start()
        menu_window = program.window("Menu")
        spots = [EMPTY_CONTROLS_SPOT, (380, 620)]  # empty spots of the controls page: white
        wait_until(lambda: all(near_colour(menu_window.screenshot().pixel(*s), MENU_WHITE) for s in spots),
                   what="the menu drawn")
        self.cover_and_uncover(menu_window, MENU_WHITE, spots)

    def test_a_narrow_map_is_drawn_again_after_the_menu_opened_over_it(self):
        self.data.write("Files/Settings.txt", settings_text(tryb=1))
        program = self.start()
        map_window = program.window()
        wait_until(lambda: self.map_shows_the_map(map_window), what="the map drawn")
        map_window.click(*menu_toggle(300))
        program.window("Menu")
        wait_until(lambda: self.map_shows_the_map(map_window), what="the map drawn again beside the menu")


if __name__ == "__main__":
    unittest.main()
