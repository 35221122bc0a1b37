"""The quiz screen's two windows: their icons, which come from the image files at the images' own size."""

import unittest

from harness import EndToEndTest, settings_text, write_png


class WindowIcons(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.data.add_map("Plain", 300, 200, [("Alfa", 150, 150)])
        self.data.write("Files/mapnames.txt", "Plain\n")
        self.data.write("Files/Settings.txt", settings_text(shown=1))

    def icons(self):
        program = self.start()
        return program.window().icon_size(), program.window("Menu").icon_size()

    def test_shipped_icons_are_given_at_their_sizes(self):
        self.assertEqual(self.icons(), ((595, 699), (840, 843)))

    def test_icons_of_other_sizes_are_given_at_their_own_size_and_a_broken_one_is_left_out(self):
        write_png(self.data.path("Files/glob.png"), 16, 20, (0, 128, 255))
        self.data.write("Files/sett.png", b"not a png")
        self.assertEqual(self.icons(), ((16, 20), None))


if __name__ == "__main__":
    unittest.main()
