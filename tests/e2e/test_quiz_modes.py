"""The three modes played on a small map: the easy quiz to its end, the learning mode and the hard quiz,
seen through the colours of the point markers and the wrong-answer cross. The points are asked in the
order the C library's rand() gives after srand(0), which the scenarios compute the same way."""

import unittest

from harness import EndToEndTest, easy_quiz_order, near_colour, pause, settings_text, wait_until
from layout import GREEN, ORANGE, RED, cross_centre, hint_box

MAP_WIDTH, MAP_HEIGHT = 640, 400
MAP_COLOUR = (200, 220, 240)
# Clear of the score line, the menu toggle and the prompt.
POINTS = [("Alfa", 100, 260), ("Beta", 250, 260), ("Gamma", 400, 260), ("Delta", 550, 260)]


class Modes(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.data.add_map("Cztery", MAP_WIDTH, MAP_HEIGHT, POINTS, MAP_COLOUR)
        self.data.write("Files/mapnames.txt", "Cztery\n")

    def start_in_mode(self, tryb):
        self.data.write("Files/Settings.txt", settings_text(tryb=tryb))
        self.program = self.start()
        self.map = self.program.window()

    def marker(self, point, shot=None):
        _, x, y = POINTS[point]
        return (shot or self.map.screenshot()).pixel(x, y)

    def wait_for_marker(self, point, colour, what):
        return self.map.wait_for_colour(POINTS[point][1:], colour, what)

    def wait_for_cross(self):
        return self.map.wait_for_colour(cross_centre(MAP_HEIGHT), RED, "the wrong-answer cross")

    def click_point(self, point):
        _, x, y = POINTS[point]
        self.map.click(x, y)

    def end_and_saved_mode(self):
        self.map.key("Escape")
        self.assertEqual(self.program.wait_exit(), 0)
        return self.data.settings_numbers()[0]

    def test_easy_quiz_played_to_the_end_turns_every_marker_green(self):
        order = easy_quiz_order(len(POINTS))
        self.start_in_mode(1)
        wrong = (order[0] + 1) % len(POINTS)
        self.click_point(wrong)
        for step, point in enumerate(order):
            self.click_point(point)
            self.wait_for_marker(point, GREEN, "%s found" % POINTS[point][0])
            shot = self.map.screenshot()
            for later in order[step + 1:]:
                self.assert_colour(self.marker(later, shot), RED, where="at %s, not asked yet" % POINTS[later][0])
        shot = self.map.screenshot()
        for point in range(len(POINTS)):
            self.assert_colour(self.marker(point, shot), GREEN, where="at %s after the end" % POINTS[point][0])
        self.assertEqual(self.end_and_saved_mode(), 1)

    def test_easy_quiz_click_on_a_point_not_asked_leaves_it_red(self):
        order = easy_quiz_order(len(POINTS))
        self.start_in_mode(1)
        wrong = (order[0] + 2) % len(POINTS)
        self.click_point(wrong)
        self.click_point(order[0])
        self.wait_for_marker(order[0], GREEN, "the asked point found")
        self.assert_colour(self.marker(wrong), RED, where="at the point clicked wrongly")

    def test_learning_mode_shows_the_clicked_point_and_resets_the_previous_one(self):
        self.start_in_mode(2)
        self.click_point(0)
        self.wait_for_marker(0, GREEN, "Alfa shown")
        self.click_point(2)
        self.wait_for_marker(2, GREEN, "Gamma shown")
        shot = self.map.screenshot()
        self.assert_colour(self.marker(0, shot), RED, where="at Alfa, shown before")
        self.assert_colour(self.marker(1, shot), RED, where="at Beta, never shown")
        self.assertEqual(self.end_and_saved_mode(), 2)

    def test_hard_quiz_takes_a_typed_name_counts_a_wrong_one_and_marks_the_next_point(self):
        first, second = easy_quiz_order(len(POINTS))[:2]
        self.start_in_mode(3)
        self.map.move_mouse(320, 100)
        self.wait_for_marker(first, ORANGE, "the asked point marked")

        self.map.key("z", "z", "Return")
        self.wait_for_cross()

        self.map.key_with("Control_L", "BackSpace")
        name = POINTS[first][0]
        self.map.key_with("Shift_L", name[0].lower())
        self.map.key(*name[1:], "Return")
        self.wait_for_marker(first, GREEN, "%s found" % name)

        self.map.move_mouse(330, 110)
        shot = self.wait_for_marker(second, ORANGE, "the next point marked")
        # The frame that drew the marked point orange drew the found one in the same blink phase.
        self.assert_colour(self.marker(first, shot), GREEN, where="at %s, found" % name)
        self.assertEqual(self.end_and_saved_mode(), 3)

    def test_hard_quiz_shows_the_hint_after_the_second_wrong_answer(self):
        self.start_in_mode(3)
        self.map.move_mouse(320, 100)
        left, top, right, bottom = hint_box((MAP_WIDTH, MAP_HEIGHT))
        hint_area = [(x, y) for x in range(left, right, 3) for y in range(top, bottom, 2)]

        def hint_shown(shot):
            return any(not near_colour(shot.pixel(x, y), MAP_COLOUR) for x, y in hint_area)

        self.map.key("x", "Return")
        # The frame that shows the cross of the first wrong answer would show its hint as well.
        self.assertFalse(hint_shown(self.wait_for_cross()), "no hint after one wrong answer")
        self.map.key("Return")
        wait_until(lambda: hint_shown(self.map.screenshot()), what="the hint")

    def test_a_press_on_the_map_under_the_menus_restart_button_keeps_the_progress(self):
        """The map window has no restart area: empty land where "Zrestartuj" lies in the menu's layout
        (about x 118-298, y 185-220 of every map) is ordinary map in every mode."""
        first = easy_quiz_order(len(POINTS))[0]
        progress = {
            1: lambda: self.click_point(first),
            2: lambda: self.click_point(first),
            3: lambda: self.type_name(POINTS[first][0]),
        }
        for tryb, make_progress in progress.items():
            with self.subTest(tryb=tryb):
                self.start_in_mode(tryb)
                self.map.move_mouse(320, 100)
                make_progress()
                self.wait_for_marker(first, GREEN, "%s found or shown" % POINTS[first][0])
                pause(0.5)  # past every cool-down
                self.map.click(200, 200)
                self.map.click(130, 190)
                pause(0.5)
                self.assert_colour(self.marker(first), GREEN, where="at %s after the presses" % POINTS[first][0])
                self.assertEqual(self.end_and_saved_mode(), tryb)

    def type_name(self, name):
        self.map.key_with("Shift_L", name[0].lower())
        self.map.key(*name[1:], "Return")


if __name__ == "__main__":
    unittest.main()
