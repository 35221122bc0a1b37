"""On a narrow map the score line and the menu toggle ("Pokaz menu", "Ukryj menu") do not touch and stay
inside the map window: the score line, too wide to stand beside the toggle, stands below it."""

import unittest

from harness import EndToEndTest, settings_text, wait_until

SCORE_GREEN = (0, 136, 0)
TOGGLE_YELLOW = (255, 255, 0)
MAP_COLOUR = (200, 220, 240)


def ink_box(shot, colour, tolerance=30):
    """The smallest box (left, top, right, bottom) holding every pixel close to `colour`, or None."""
    points = [(x, y) for y in range(0, shot.height, 1) for x in range(shot.width)
              if all(abs(a - b) <= tolerance for a, b in zip(shot.pixel(x, y), colour))]
    if not points:
        return None
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


class NarrowMap(EndToEndTest):
    def test_score_line_and_menu_toggle_do_not_touch(self):
        points = [("P%d" % i, 20 + 25 * i, 180) for i in range(11)]
        self.data.add_map("Waska", 300, 220, points, MAP_COLOUR)
        self.data.write("Files/mapnames.txt", "Waska\n")
        self.data.write("Files/Settings.txt", settings_text(tryb=1))
        program = self.start()
        map_window = program.window()
        map_window.move_mouse(150, 120)
        shot = wait_until(lambda: (lambda s: s if ink_box(s, SCORE_GREEN) else None)(map_window.screenshot()),
                          what="the score line")
        score, toggle = ink_box(shot, SCORE_GREEN), ink_box(shot, TOGGLE_YELLOW)
        self.assertIsNotNone(toggle, "the menu toggle is drawn")
        apart = score[1] > toggle[3] or score[3] < toggle[1] or score[0] > toggle[2] or score[2] < toggle[0]
        self.assertTrue(apart, "score line %s and menu toggle %s overlap" % (score, toggle))
        for box in (score, toggle):
            self.assertTrue(box[0] > 0 and box[2] < 299, "%s inside the window" % (box,))


if __name__ == "__main__":
    unittest.main()
