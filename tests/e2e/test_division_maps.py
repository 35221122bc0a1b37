"""The bundled maps of divisions merged from smaller units and of a voivodeship's towns play through: in
the easy quiz every point is found where its map draws it, in the order asked, and turns green, the
Canary Islands' point among them in Hiszpania_wspolnoty's inset."""

import unittest

from harness import EndToEndTest, easy_quiz_order, settings_text
from layout import GREEN

MAPS = ["Hiszpania_wspolnoty", "W_Brytania_kraje", "Francja_regiony", "Wlochy_regiony", "Rosja_okregi",
        "Mazowieckie"]


class DivisionMaps(EndToEndTest):
    def test_every_point_is_found_in_turn_in_the_easy_quiz(self):
        for map_name in MAPS:
            with self.subTest(map=map_name):
                self.fresh_data()
                points = self.data.add_bundled_map(map_name)
                self.data.write("Files/mapnames.txt", map_name + "\n")
                self.data.write("Files/Settings.txt", settings_text(tryb=1))
                program = self.start()
                map_window = program.window()
                for name, x, y in (points[i] for i in easy_quiz_order(len(points))):
                    map_window.click(x, y)
                    map_window.wait_for_colour((x, y), GREEN, "%s found on %s" % (name, map_name))
                map_window.key("Escape")
                self.assertEqual(program.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
