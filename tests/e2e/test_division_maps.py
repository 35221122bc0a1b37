"""The bundled maps of divisions merged from smaller units, of a voivodeship's towns and of the divisions'
capitals play through: in the easy quiz every point is found where its map draws it, in the order asked,
and turns green, the Canary Islands' points among them in the inset of Hiszpania_wspolnoty and of
Hiszpania_stolice (both of the islands' capitals), Poland's two pairs of seats, Moguncja, 12 px from
Wiesbaden on Niemcy_stolice, and Armenia, 16 px from Pereira on Kolumbia_stolice."""

import unittest

from harness import EndToEndTest

MAPS = ["Hiszpania_wspolnoty", "W_Brytania_kraje", "Francja_regiony", "Wlochy_regiony", "Rosja_okregi",
        "Mazowieckie", "Polska_stolice", "Niemcy_stolice", "Hiszpania_stolice", "Irlandia_hrabstwa",
        "Kolumbia_stolice"]


class DivisionMaps(EndToEndTest):
    def test_every_point_is_found_in_turn_in_the_easy_quiz(self):
        for map_name in MAPS:
            with self.subTest(map=map_name):
                self.find_every_point_of_bundled_map(map_name)


if __name__ == "__main__":
    unittest.main()
