"""The bundled world maps carry every state and capital: in the hard quiz on Swiat_panstwa and Swiat_stolice
the pupil types the names asked first, among them states and capitals the maps once left out for room
(Izrael, Harare, Freetown), and each accepted answer moves the quiz on to the next point."""

import unittest

from harness import EndToEndTest, easy_quiz_order, settings_text
from layout import ORANGE

# The names the hard quiz asks first on each map (the order rand() gives after srand(0)), and the point
# asked after them, which stands clear of its neighbours' markers.
CASES = [
    ("Swiat_panstwa", ["Etiopia", "Mikronezja", "Rwanda", "Izrael"], "Mali"),
    ("Swiat_stolice", ["Kair", "Managua", "Dzakarta", "Madryt", "Harare", "Freetown"], "San_Marino"),
]


class WorldMaps(EndToEndTest):
    def test_names_asked_first_are_accepted_in_turn_in_the_hard_quiz(self):
        for map_name, answers, next_asked in CASES:
            with self.subTest(map=map_name):
                points = self.data.add_bundled_map(map_name)
                self.data.write("Files/mapnames.txt", map_name + "\n")
                self.data.write("Files/Settings.txt", settings_text(tryb=3))
                order = [points[i] for i in easy_quiz_order(len(points))]
                self.assertEqual([name for name, _, _ in order[:len(answers) + 1]], answers + [next_asked],
                                 "the points asked first on " + map_name)

                program = self.start()
                map_window = program.window()
                map_window.move_mouse(map_window.size()[0] // 2, 40)
                for name in answers:
                    map_window.key_with("Shift_L", name[0].lower())
                    map_window.key(*name[1:], "Return")
                _, x, y = order[len(answers)]
                map_window.wait_for_colour((x, y), ORANGE, "%s asked after %s" % (next_asked, ", ".join(answers)))

                map_window.key("Escape")
                self.assertEqual(program.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
