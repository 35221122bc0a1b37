"""Zoom and pan in the map window and the editor: the wheel (xdotool's button 4 and 5) zooms at the
pointer by 1.25 a notch, Page Up / Page Down at the window's centre, Home shows the whole map again; the
right button drags the zoomed map and the arrows move it. Points 6 map pixels apart are both within reach
of a press at 1x and taken apart once zoomed in. Where the zoomed markers stand is computed here as the
program does: the window pixel holding the centre of the point's map pixel."""

import math
import unittest

from editor_flow import click_image, open_editor_with_edit_icon
from harness import EndToEndTest, easy_quiz_order, settings_text, wait_until
from layout import GREEN, ORANGE, RED, save_button

MAP_WIDTH, MAP_HEIGHT = 640, 400
MAP_COLOUR = (200, 220, 240)
PAIR_Y = 200
WEST_X, EAST_X = 300, 306  # the two close points
BETWEEN = ((WEST_X + EAST_X) // 2, PAIR_Y)
FAR = (500, 300)
WHEEL_UP, WHEEL_DOWN = 4, 5
SHOWN_PART_COLOUR = (230, 0, 0)  # the overview's frame of the part shown
MARKER_EDGE = 5  # a marker's outline ends 5 pixels from its point
RING_OVER_MAP = (78, 86, 166)  # the outline's translucent blue over MAP_COLOUR
HOOKS = {"MAPOWNIK_TEST_HOOKS": "1"}  # the prompt and the hint copied to standard error
ZOOM_HINT = "Kolko myszy: przybliz"


def shown(point, zoom, held):
    """Where a map pixel is shown after zooming by `zoom` with the map point under window pixel `held`
    kept in place (the window at the image's size)."""
    return tuple(math.floor((p + 0.5 - h) * zoom + h) for p, h in zip(point, held))


def near(colour, expected, tolerance=3):
    return all(abs(a - e) <= tolerance for a, e in zip(colour, expected))


class Zoom(EndToEndTest):
    def start_on(self, target_place, others, environment=None):
        """An easy quiz on three points: the point asked first at `target_place`, the others at `others`."""
        target = easy_quiz_order(3)[0]
        places = list(others)
        places.insert(target, target_place)
        points = [(name, x, y) for name, (x, y) in zip(("Alfa", "Beta", "Gamma"), places)]
        self.data.add_map("Blisko", MAP_WIDTH, MAP_HEIGHT, points, MAP_COLOUR)
        self.data.write("Files/mapnames.txt", "Blisko\n")
        self.data.write("Files/Settings.txt", settings_text(tryb=1, screen_x=MAP_WIDTH, screen_y=MAP_HEIGHT))
        self.settings_before = self.data.read("Files/Settings.txt")
        self.program = self.start(environment=environment)
        self.map = self.program.window()
        self.map.wait_for_colour(FAR, RED, "the first picture")

    def wheel(self, point, button, notches):
        for _ in range(notches):
            self.map.click(*point, button=button)

    def overview_shown(self):
        shot = self.map.screenshot()
        return any(near(shot.pixel(x, y), SHOWN_PART_COLOUR)
                   for x in range(MAP_WIDTH // 2, MAP_WIDTH) for y in range(0, MAP_HEIGHT // 2))

    def test_a_press_between_two_close_points_at_1x_counts_a_miss_for_each(self):
        self.start_on(FAR, [(WEST_X, PAIR_Y), (EAST_X, PAIR_Y)])
        # Two presses, four misses: the fourth marks the point asked for.
        self.map.click(*BETWEEN)
        self.map.click(*BETWEEN)
        self.map.wait_for_colour(FAR, ORANGE, "the point asked for marked after four misses")

    def test_a_map_with_crowded_points_says_to_zoom_until_it_is_zoomed_in(self):
        self.start_on(FAR, [(WEST_X, PAIR_Y), (EAST_X, PAIR_Y)], environment=HOOKS)
        wait_until(lambda: "hint: %s\n" % ZOOM_HINT in self.program.errors(), what="the zoom hint")
        self.map.click(*BETWEEN)
        self.map.click(*BETWEEN)
        self.map.wait_for_colour(FAR, ORANGE, "the point asked for marked after four misses")
        self.assertNotIn("hint: \n", self.program.errors(), "misses keep the hint")
        self.wheel(BETWEEN, WHEEL_UP, 1)
        wait_until(lambda: self.program.errors().endswith("hint: \n") or None, what="the hint gone once zoomed in")

    def test_a_map_with_points_far_apart_gives_no_zoom_hint(self):
        self.start_on(FAR, [(100, 100), (200, 100)], environment=HOOKS)
        wait_until(lambda: "prompt: " in self.program.errors(), what="the first prompt")
        self.assertNotIn("hint:", self.program.errors())

    def test_three_notches_up_take_close_points_apart_and_home_shows_the_whole_map(self):
        self.start_on((WEST_X, PAIR_Y), [(EAST_X, PAIR_Y), FAR])
        size = self.map.size()
        zoom = 1.25 ** 3
        west = shown((WEST_X, PAIR_Y), zoom, BETWEEN)
        east = shown((EAST_X, PAIR_Y), zoom, BETWEEN)
        self.wheel(BETWEEN, WHEEL_UP, 3)
        self.map.wait_for_colour((east[0] + 3, PAIR_Y), RED, "the east marker where three notches put it")
        self.assertTrue(self.overview_shown(), "the overview frames the part shown while zoomed in")
        self.assert_zoomed_marker_looks_as_at_1x(east, RED)

        # At 1x a press on the east point would find the west one, asked for; zoomed in, a press on the east
        # marker's far edge reaches the east point alone: four of them mark the west point as missed four times.
        for _ in range(4):
            self.map.click(east[0] + MARKER_EDGE, PAIR_Y)
        self.map.wait_for_colour(west, ORANGE, "the point asked for marked after four misses on its neighbour")
        self.map.click(west[0] - MARKER_EDGE, PAIR_Y)
        self.map.wait_for_colour((west[0] + 3, PAIR_Y), GREEN, "the point asked for found")

        self.map.key("Home")
        self.map.wait_for_colour((EAST_X + 6, PAIR_Y), MAP_COLOUR, "the whole map again: the east marker back")
        shot = self.map.screenshot()
        self.assert_colour(shot.pixel(EAST_X + 3, PAIR_Y), RED, where="on the east marker at 1x")
        self.assert_colour(shot.pixel(WEST_X - 3, PAIR_Y), GREEN, where="on the west marker at 1x, found")
        self.assertFalse(self.overview_shown(), "no overview at 1x")
        self.assertEqual(self.map.size(), size, "the window keeps its size")
        self.map.key("Escape")
        self.assertEqual(self.program.wait_exit(), 0)
        self.assertEqual(self.data.read("Files/Settings.txt"), self.settings_before, "the zoom is not saved")

    def assert_zoomed_marker_looks_as_at_1x(self, point, fill):
        """Across the marker of `point`, both ways: 7 pixels of fill between 2 of outline on either side."""
        shot = self.map.screenshot()
        for along in range(-MARKER_EDGE, MARKER_EDGE + 1):
            expected = fill if abs(along) <= 3 else RING_OVER_MAP
            for x, y in ((point[0] + along, point[1]), (point[0], point[1] + along)):
                self.assert_colour(shot.pixel(x, y), expected, where="at %d,%d of the zoomed marker" % (x, y))

    def test_the_zoomed_map_pans_with_the_right_button_and_the_arrows_within_the_map(self):
        self.start_on(FAR, [(WEST_X, PAIR_Y), (EAST_X, PAIR_Y)])
        centre = (MAP_WIDTH // 2, MAP_HEIGHT // 2)
        self.map.key("Prior", "Prior", "Prior")  # Page Up
        zoom = 1.25 ** 3
        east = shown((EAST_X, PAIR_Y), zoom, centre)
        self.map.wait_for_colour((east[0] + 3, PAIR_Y), RED, "Page Up zooms at the centre")

        self.map.press(400, 300, button=3)
        self.map.move_mouse(360, 300)
        self.map.move_mouse(340, 300)
        self.map.release(button=3)
        self.map.wait_for_colour((east[0] - 60 + 3, PAIR_Y), RED, "the map dragged 60 pixels left")

        # Dragged far to the right, the map stops at its left edge.
        self.map.press(100, 300, button=3)
        for x in range(150, 640, 50):
            self.map.move_mouse(x, 300)
        self.map.release(button=3)
        at_left_edge = shown((EAST_X, PAIR_Y), zoom, (0, 0))
        self.map.wait_for_colour((at_left_edge[0] + 3, PAIR_Y), RED, "the map's left edge at the window's")

        # A tenth of the window to the right, twice; then PageDown three times: the whole map.
        self.map.key("Right", "Right")
        self.map.wait_for_colour((at_left_edge[0] - 128 + 3, PAIR_Y), RED, "the arrows move the map")
        self.map.key("Next", "Next", "Next")  # Page Down
        self.map.wait_for_colour((EAST_X + 6, PAIR_Y), MAP_COLOUR, "the whole map after three notches down")
        self.assert_colour(self.map.screenshot().pixel(EAST_X + 3, PAIR_Y), RED, where="on the east marker at 1x")

    def test_the_wheel_down_over_the_zoomed_map_undoes_the_wheel_up(self):
        self.start_on(FAR, [(WEST_X, PAIR_Y), (EAST_X, PAIR_Y)])
        self.wheel((450, 250), WHEEL_UP, 2)
        far = shown(FAR, 1.25 ** 2, (450, 250))
        self.map.wait_for_colour((far[0] + 3, far[1]), RED, "two notches up at the pointer")
        self.wheel((450, 250), WHEEL_DOWN, 2)
        self.map.wait_for_colour((FAR[0] + 3, FAR[1]), RED, "two notches down: the whole map")
        self.assertFalse(self.overview_shown(), "no overview at 1x")

    def test_the_overview_shows_where_the_marked_point_lies_outside_the_part_shown(self):
        target = easy_quiz_order(3)[0]
        points = [("Alfa", 100, 300), ("Beta", 500, 300), ("Gamma", 550, 320)]
        self.data.add_map("Trzy", MAP_WIDTH, MAP_HEIGHT, points, MAP_COLOUR)
        self.data.write("Files/mapnames.txt", "Trzy\n")
        self.data.write("Files/Settings.txt", settings_text(tryb=3))
        self.program = self.start()
        self.map = self.program.window()
        marked = points[target][1:]
        self.map.move_mouse(320, 100)
        self.map.wait_for_colour(marked, ORANGE, "the point asked for marked")
        # Zoomed in on the top left corner, far from every point.
        self.wheel((10, 10), WHEEL_UP, 8)
        self.map.wait_for_colour((marked[0] + 3, marked[1]), MAP_COLOUR, "the marked point out of sight")
        wait_until(self.overview_shown, what="the overview")
        shot = self.map.screenshot()
        orange = [(x, y) for x in range(MAP_WIDTH // 2, MAP_WIDTH) for y in range(0, MAP_HEIGHT // 2)
                  if near(shot.pixel(x, y), ORANGE)]
        self.assertTrue(orange, "the marked point shown on the overview")
        frame = [(x, y) for x in range(MAP_WIDTH // 2, MAP_WIDTH) for y in range(0, MAP_HEIGHT // 2)
                 if near(shot.pixel(x, y), SHOWN_PART_COLOUR)]
        left = min(x for x, _ in frame)
        top = min(y for _, y in frame)
        # The overview is a fifth of the map; the part shown starts at its top left corner.
        dot_x = sum(x for x, _ in orange) / len(orange)
        dot_y = sum(y for _, y in orange) / len(orange)
        self.assertAlmostEqual(dot_x - left, marked[0] / 5, delta=3)
        self.assertAlmostEqual(dot_y - top, marked[1] / 5, delta=3)

    def test_the_zoomed_map_is_smoothed_once_it_rests_and_never_at_1x(self):
        """Moving, the zoomed map is drawn unsmoothed; the drawing after the last notch smooths it, so an
        edge between two colours shows colours of neither. At 1x the map's own pixels: one or the other."""
        dark, light = (0, 40, 160), (250, 250, 240)
        edge_x = MAP_WIDTH // 2
        self.data.add_map("Brzeg", MAP_WIDTH, MAP_HEIGHT, [("Alfa", 100, 50), ("Beta", 500, 50), ("Gamma", 550, 60)],
                          lambda x, y: dark if x < edge_x else light)
        self.data.write("Files/mapnames.txt", "Brzeg\n")
        self.data.write("Files/Settings.txt", settings_text(tryb=1, screen_x=MAP_WIDTH, screen_y=MAP_HEIGHT))
        self.program = self.start()
        self.map = self.program.window()
        row = 250

        def colours_across_the_edge():
            shot = self.map.screenshot()
            return [shot.pixel(x, row) for x in range(edge_x - 20, edge_x + 20)]

        def between(colours):
            return [c for c in colours if not near(c, dark) and not near(c, light)]

        wait_until(lambda: near(colours_across_the_edge()[0], dark), what="the first picture")
        self.assertEqual(between(colours_across_the_edge()), [], "at 1x only the map's own two colours")
        self.wheel((edge_x, row), WHEEL_UP, 3)
        wait_until(lambda: between(colours_across_the_edge()), what="the zoomed edge smoothed at rest")
        self.map.key("Home")
        wait_until(lambda: not between(colours_across_the_edge()), what="the whole map's own pixels again")
        self.assertFalse(self.overview_shown(), "no overview at 1x")


class ZoomInTheEditor(EndToEndTest):
    SIZE = (400, 300)

    def test_a_point_goes_where_the_press_is_on_the_zoomed_map(self):
        self.data.add_map("Wyspy", *self.SIZE, [("A", 50, 50)], MAP_COLOUR)
        self.data.write("Files/mapnames.txt", "Wyspy\n")
        self.data.write("Files/Settings.txt", settings_text(tryb=2, screen_x=self.SIZE[0], screen_y=self.SIZE[1],
                                                            shown=1, menu_page=1))
        program = self.start()
        editor = open_editor_with_edit_icon(program, 0)
        editor.wait_for_colour((50, 50), GREEN, "the editor with the marker of A")
        for _ in range(3):
            editor.click(100, 100, button=WHEEL_UP)
        editor.wait_for_colour((50, 50), MAP_COLOUR, "the marker of A moved by the zoom")
        editor.click(150, 120)
        zoom = 1.25 ** 3
        placed = (int(100 + 50 / zoom), int(100 + 20 / zoom))
        editor.wait_for_colour((150, 120), ORANGE, "the new point under the press")
        editor.key("shift+z", "Return")
        click_image(editor, self.SIZE, save_button(self.SIZE))
        program.window(other_than=editor)
        self.assertEqual(self.data.read("Files/Names/Wyspy.txt"), "A 50 50\nZ %d %d\n" % placed)


if __name__ == "__main__":
    unittest.main()
