"""The bundled physical maps of lakes, lowlands and uplands, mountains and islands play through: in the
easy quiz every feature is found where its map draws it, in the order asked, and turns green, on the
plain land and on the shaded relief alike."""

import unittest

from harness import EndToEndTest

MAPS = ["Swiat_jeziora", "Europa_krainy", "Azja_gory", "Azja_wyspy_polwyspy", "Afryka_gory", "Afryka_wyspy_polwyspy",
        "Ameryka_Pn_gory", "Ameryka_Pn_wyspy", "Ameryka_Pd_gory", "Ameryka_Pd_wyspy"]


class PhysicalMaps(EndToEndTest):
    def test_every_feature_is_found_in_turn_in_the_easy_quiz(self):
        for map_name in MAPS:
            with self.subTest(map=map_name):
                self.find_every_point_of_bundled_map(map_name)


if __name__ == "__main__":
    unittest.main()
