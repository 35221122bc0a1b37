"""The quiz screen's two windows: their icons, which come from the image files at the images' own size."""

import subprocess
import unittest

from harness import EndToEndTest, limit, png_bytes, settings_text, write_png

BLUE_ICON_PIXEL = 0xFF0080FF  # (0, 128, 255), opaque, as the icon property holds it


class WindowIcons(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.data.add_map("Plain", 300, 200, [("Alfa", 150, 150)])
        self.data.write("Files/mapnames.txt", "Plain\n")
        self.data.write("Files/Settings.txt", settings_text(shown=1))

    def icons(self, count=2):
        program = self.start()
        return program.window().icon_start(count), program.window("Menu").icon_start(count)

    def test_shipped_icons_are_given_at_their_sizes(self):
        self.assertEqual(self.icons(), ((595, 699), (840, 843)))

    def test_icons_of_other_sizes_are_given_at_their_own_size_and_a_broken_one_is_left_out(self):
        write_png(self.data.path("Files/glob.png"), 16, 20, (0, 128, 255))
        self.data.write("Files/sett.png", b"not a png")
        self.assertEqual(self.icons(3), ((16, 20, BLUE_ICON_PIXEL), None))

    def test_an_interlaced_icon_is_given_and_a_cut_off_one_is_left_out(self):
        plain = self.data.path("Files/plain.png")
        write_png(plain, 16, 20, (0, 128, 255))
        subprocess.run(["convert", plain, "-interlace", "PNG", self.data.path("Files/glob.png")], check=True,
                       timeout=limit(30))
        varied = png_bytes(64, 64, lambda x, y: (x * 4, y * 4, (x * y) % 256))
        self.data.write("Files/sett.png", varied[:len(varied) // 2])
        self.assertEqual(self.icons(3), ((16, 20, BLUE_ICON_PIXEL), None))


if __name__ == "__main__":
    unittest.main()
