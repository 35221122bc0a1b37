"""The bundled world maps carry every state and capital: in the hard quiz on Swiat_panstwa and Swiat_stolice
the pupil types the names asked first, among them states and capitals the maps once left out for room
(Grenada, Harare, Freetown), and each accepted answer moves the quiz on to the next point. On
Europa_mikropanstwa, the Vatican 5 px from Rome, every point named in turn ends the quiz with all of
them right."""

import unittest

from harness import EndToEndTest, easy_quiz_order, settings_text, wait_until
from layout import ORANGE

# The names the hard quiz asks first on each map (the order rand() gives after srand(0)), and the point
# asked after them, which stands clear of its neighbours' markers.
CASES = [
    ("Swiat_panstwa", ["Grenada", "Korea_Polnocna", "Korea_Poludniowa", "Uzbekistan"], "Dzibuti"),
    ("Swiat_stolice", ["Kair", "Managua", "Nowe_Delhi", "Paryz", "Harare", "Freetown"], "Canberra"),
]
# Enough rand() values for a run to ask each of the world's 197 states once.
RAND_VALUES = 5000


def answer_in_turn(map_window, names):
    """Types each name and Return, as a pupil answers: the first letter with Shift, the others as they
    come, Space for "_" (the quiz takes either)."""
    for name in names:
        map_window.key_with("Shift_L", name[0].lower())
        map_window.key(*["space" if c == "_" else c.lower() for c in name[1:]], "Return")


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
        points = self.data.add_bundled_map("Europa_mikropanstwa")
        self.data.write("Files/mapnames.txt", "Europa_mikropanstwa\n")
        self.data.write("Files/Settings.txt", settings_text(tryb=3))
        names = [points[i][0] for i in easy_quiz_order(len(points))]
        self.assertIn("Watykan", names)
        self.assertIn("Rzym", names)

        program = self.start()
        map_window = program.window()
        map_window.move_mouse(map_window.size()[0] // 2, 40)
        answer_in_turn(map_window, names)
        wait_until(lambda: self.data.exists("Files/Wyniki.txt"), what="the end of the quiz")
        result = self.data.read("Files/Wyniki.txt").splitlines()[1].split("\t")
        self.assertEqual((result[1], result[3], result[5]), ("Europa_mikropanstwa", "100", str(len(points))), result)

        map_window.key("Escape")
        self.assertEqual(program.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
