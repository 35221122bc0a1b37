"""The bundled maps of divisions merged from smaller units, of a voivodeship's towns and of the capitals of
a country's divisions play through: in the easy quiz every point is found where its map draws it, in the
order asked, and turns green, the Canary Islands' point among them in Hiszpania_wspolnoty's inset and
Armenia's, 16 px from Pereira's, on Kolumbia_stolice."""

import unittest

from harness import EndToEndTest

MAPS = ["Hiszpania_wspolnoty", "W_Brytania_kraje", "Francja_regiony", "Wlochy_regiony", "Rosja_okregi",
        "Mazowieckie", "Irlandia_hrabstwa", "Kolumbia_stolice"]


class DivisionMaps(EndToEndTest):
    def test_every_point_is_found_in_turn_in_the_easy_quiz(self):
        for map_name in MAPS:
            with self.subTest(map=map_name):
                self.find_every_point_of_bundled_map(map_name)


if __name__ == "__main__":
    unittest.main()
