"""The bundled world maps carry every state and capital: in the hard quiz on Swiat_panstwa and Swiat_stolice
the pupil types the names asked first, among them states and capitals the maps once left out for room
(Grenada, Harare, Freetown), and each accepted answer moves the quiz on to the next point. On
Europa_mikropanstwa, the Vatican 5 px from Rome, every point named in turn ends the quiz with all of
them right."""

import unittest

from harness import EndToEndTest, answer_in_turn, easy_quiz_order, settings_text
from layout import ORANGE

# The names the hard quiz asks first on each map (the order rand() gives after srand(0)), and the point
# asked after them, which stands clear of its neighbours' markers.
CASES = [
    ("Swiat_panstwa", ["Grenada", "Korea_Polnocna", "Korea_Poludniowa", "Uzbekistan"], "Dzibuti"),
    ("Swiat_stolice", ["Kair", "Managua", "Nowe_Delhi", "Paryz", "Harare", "Freetown"], "Canberra"),
]
# Enough rand() values for a run to ask each of the world's 197 states once.
RAND_VALUES = 5000


class WorldMaps(EndToEndTest):
    def test_names_asked_first_are_accepted_in_turn_in_the_hard_quiz(self):
        for map_name, answers, next_asked in CASES:
            with self.subTest(map=map_name):
                points = self.data.add_bundled_map(map_name)
                self.data.write("Files/mapnames.txt", map_name + "\n")
                self.data.write("Files/Settings.txt", settings_text(tryb=3))
                order = [points[i] for i in easy_quiz_order(len(points), RAND_VALUES)]
                self.assertEqual([name for name, _, _ in order[:len(answers) + 1]], answers + [next_asked],
                                 "the points asked first on " + map_name)

                program = self.start()
                map_window = program.window()
                map_window.move_mouse(map_window.size()[0] // 2, 40)
                answer_in_turn(map_window, answers)
                _, x, y = order[len(answers)]
                map_window.wait_for_colour((x, y), ORANGE, "%s asked after %s" % (next_asked, ", ".join(answers)))

                map_window.key("Escape")
                self.assertEqual(program.wait_exit(), 0)

    def test_every_microstate_capital_named_in_turn_ends_the_hard_quiz_all_right(self):
        names = self.name_every_point_of_bundled_map("Europa_mikropanstwa")
        self.assertIn("Watykan", names)
        self.assertIn("Rzym", names)


if __name__ == "__main__":
    unittest.main()
