"""The zip as a portable program: started from a folder that holds no library (a shortcut with another
"Start in", a command prompt elsewhere), it works in the Files folder beside itself, and leaves the folder
it was started in as it was. Its mapownik.exe carries the version of VERSION and the desktop icons."""

import os
import shutil
import unittest

import harness
from harness import settings_text
from wine_program import WineTest, setUpModule, tearDownModule, unpacked_folder  # noqa: F401

WINDOW_SIZE = (600, 540)  # the packed map's shape, at a size of this scenario's own


class PortableZip(WineTest):
    def test_the_library_beside_the_program_is_the_one_used(self):
        beside = os.path.join(unpacked_folder(), "Files")
        with open(os.path.join(beside, "Settings.txt"), "w") as settings:
            settings.write(settings_text(1, WINDOW_SIZE[0], WINDOW_SIZE[1], 0, 0, 0))
        shutil.rmtree(self.data.files)
        started_in = set(os.listdir(self.data.root))
        self.start_settled(WINDOW_SIZE)
        # Beside the console's output that the scenario keeps there.
        self.assertEqual(set(os.listdir(self.data.root)) - {"console.out", "console.err"}, started_in)
        self.assertFalse(os.path.exists(os.path.join(beside, ".mapownik-write-check")))

    def test_the_program_carries_its_version_and_icon(self):
        with open(harness.BINARY, "rb") as program:
            exe = program.read()
        with open(os.path.join(harness.SOURCE_DIR, "VERSION")) as version_file:
            version = version_file.read().strip()
        for key in ("FileVersion", "ProductVersion"):
            entry = (key + "\0").encode("utf-16-le")
            at = exe.find(entry)
            self.assertGreater(at, 0, "no %s in the version resource" % key)
            # The value follows its key, after the padding to a 32-bit boundary.
            self.assertIn((version + "\0").encode("utf-16-le"), exe[at:at + 64], key)
        for size in (16, 32, 48, 64, 128, 256):
            icon = os.path.join(harness.SOURCE_DIR, "desktop/icons/hicolor/%dx%d/apps/mapownik.png" % (size, size))
            with open(icon, "rb") as image:
                self.assertIn(image.read(), exe, "the %d-pixel icon" % size)


if __name__ == "__main__":
    unittest.main()
