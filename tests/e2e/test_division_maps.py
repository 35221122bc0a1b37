"""The bundled maps of divisions merged from smaller units, of a voivodeship's towns and of the divisions'
capitals play through: in the easy quiz every point is found where its map draws it, in the order asked,
and turns green, the Canary Islands' points among them in the inset of Hiszpania_wspolnoty and of
Hiszpania_stolice (both of the islands' capitals), Juneau's and Honolulu's in USA_stolice's, Poland's two
pairs of seats, Moguncja, 12 px from Wiesbaden on Niemcy_stolice, and Armenia, 16 px from Pereira on
Kolumbia_stolice. On Argentyna_stolice, whose capitals across the Parana are 4 px apart (20 only zoomed in
8 times), every capital named in turn in the hard quiz ends it with all of them right."""

import unittest

from harness import EndToEndTest

MAPS = ["Hiszpania_wspolnoty", "W_Brytania_kraje", "Francja_regiony", "Wlochy_regiony", "Rosja_okregi",
        "Mazowieckie", "Polska_stolice", "Niemcy_stolice", "Hiszpania_stolice", "Irlandia_hrabstwa",
        "Kolumbia_stolice", "USA_stolice", "Kanada_stolice", "Meksyk_stolice", "Brazylia_stolice",
        "Australia_stolice"]


class DivisionMaps(EndToEndTest):
    def test_every_point_is_found_in_turn_in_the_easy_quiz(self):
        for map_name in MAPS:
            with self.subTest(map=map_name):
                self.find_every_point_of_bundled_map(map_name)

    def test_every_capital_named_in_turn_ends_the_hard_quiz_all_right(self):
        names = self.name_every_point_of_bundled_map("Argentyna_stolice")
        for across_the_parana in ["Corrientes", "Resistencia", "Parana", "Santa_Fe"]:
            self.assertIn(across_the_parana, names)


if __name__ == "__main__":
    unittest.main()
