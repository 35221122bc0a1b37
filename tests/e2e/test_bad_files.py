"""Hostile data directories: damaged, huge, missing-in-disguise and unreadable library files. Whatever is
in Files/, the program opens its window or ends with a message, within the harness's bounded wait, with
exit code 0; it touches nothing outside Files/ and loses nothing inside it (only Settings.txt is
rewritten, on exit)."""

import os
import random
import struct
import unittest

from harness import EndToEndTest, file_tree, png_bytes, settings_text

WINDOW = "opens its window"
ENDS = "ends without a window"

# chmod 000 stops only other users: the tests run as root in CI, where such a file reads as usual.
AS_ROOT = os.geteuid() == 0

GREEN = (90, 160, 90)


def bmp_bytes(width, height, colour):
    row = bytes(reversed(colour)) * width
    row += b"\0" * (-len(row) % 4)
    pixels = row * height
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def garbage(seed, size=4096):
    return random.Random(seed).randbytes(size)


def huge_points_file(data, name, megabytes=50):
    """Real-looking points, far more of them than any map has."""
    line_count = megabytes * 1024 * 1024 // len("P0000000 123 456\n")
    with open(data.path("Files/Names/%s.txt" % name), "w") as out:
        out.writelines("P%07d %d %d\n" % (i, i % 300, i % 200) for i in range(line_count))


def replace_with_folder(data, relative):
    os.remove(data.path(relative))
    os.makedirs(data.path(relative))


def make_unreadable(data, relative):
    os.chmod(data.path(relative), 0)


def write(relative, content):
    return lambda data: data.write(relative, content)


def unreadable_expectation(message):
    return (WINDOW, "") if AS_ROOT else (ENDS, message)


# (what, damage, expectation, a message the output must hold)
CASES = [
    ("an empty catalogue", write("Files/mapnames.txt", ""), WINDOW, "mapnames.txt lists no maps"),
    ("an empty settings file", write("Files/Settings.txt", ""), WINDOW,
     "Settings.txt does not hold eight usable numbers"),
    ("an empty points file", write("Files/Names/Plain.txt", ""), WINDOW, ""),
    ("an empty map image", write("Files/Maps/Plain.png", b""), WINDOW, "unable to load map image Plain.png"),
    ("binary garbage as the catalogue", write("Files/mapnames.txt", garbage(1)), ENDS, "unable to open txt file "),
    ("binary garbage as the settings", write("Files/Settings.txt", garbage(2)), WINDOW,
     "Settings.txt does not hold eight usable numbers"),
    ("binary garbage as the points file", write("Files/Names/Plain.txt", garbage(3)), WINDOW, ""),
    ("binary garbage as the map image", write("Files/Maps/Plain.png", garbage(4)), WINDOW,
     "unable to load map image Plain.png"),
    ("a 50 MB points file", lambda d: huge_points_file(d, "Plain"), WINDOW,
     "Plain.txt: read only the first 10000 points, the rest is ignored"),
    ("a points line of 10,000 characters",
     write("Files/Names/Plain.txt", "A 50 50\n" + "N" * 10000 + " 10 20\nB 1" + "7" * 9999 + " 30\n"), WINDOW,
     "Plain.txt: skipped 1 point(s)"),
    ("negative and huge coordinates",
     write("Files/Names/Plain.txt", "A -50 -60\nB 99999999999 5\nC 2147483647 -2147483648\nD 150 100\n"), WINDOW,
     "Plain.txt: skipped 1 point(s)"),
    ("NaN in the settings", write("Files/Settings.txt", "1\nnan\n0\n0\n0\n0\n400\n1000\n"), WINDOW,
     "Settings.txt does not hold eight usable numbers"),
    ("1e309 in the settings", write("Files/Settings.txt", "1\n1e309\n-1e309\n0\n0\n0\n400\n1000\n"), WINDOW,
     "Settings.txt does not hold eight usable numbers"),
    ("a catalogue entry ../../etc/passwd", write("Files/mapnames.txt", "../../etc/passwd\nPlain\n"), WINDOW,
     "ignoring the map name ../../etc/passwd"),
    ("a folder named like the catalogue", lambda d: replace_with_folder(d, "Files/mapnames.txt"), ENDS,
     "unable to open txt file mapnames.txt"),
    ("a folder named like the settings file", lambda d: replace_with_folder(d, "Files/Settings.txt"), ENDS,
     "unable to open txt file Settings.txt"),
    ("a folder named like the points file", lambda d: replace_with_folder(d, "Files/Names/Plain.txt"), ENDS,
     "unable to open txt file Plain.txt"),
    ("a folder named like the map image", lambda d: replace_with_folder(d, "Files/Maps/Plain.png"), WINDOW,
     "unable to load map image Plain.png"),
    ("a truncated PNG", write("Files/Maps/Plain.png", png_bytes(300, 200, GREEN)[:-40]), WINDOW,
     "unable to load map image Plain.png"),
    ("a 1 x 1 PNG", write("Files/Maps/Plain.png", png_bytes(1, 1, GREEN)), WINDOW, ""),
    ("a BMP named .png", write("Files/Maps/Plain.png", bmp_bytes(300, 200, GREEN)), WINDOW, ""),
    ("a text file named .png", write("Files/Maps/Plain.png", "Krakow 412 633\n"), WINDOW,
     "unable to load map image Plain.png"),
    ("an unreadable catalogue", lambda d: make_unreadable(d, "Files/mapnames.txt"),
     *unreadable_expectation("unable to open txt file mapnames.txt")),
    ("an unreadable settings file", lambda d: make_unreadable(d, "Files/Settings.txt"),
     *unreadable_expectation("unable to open txt file Settings.txt")),
    ("an unreadable points file", lambda d: make_unreadable(d, "Files/Names/Plain.txt"),
     *unreadable_expectation("unable to open txt file Plain.txt")),
    ("an unreadable map image", lambda d: make_unreadable(d, "Files/Maps/Plain.png"),
     WINDOW, "" if AS_ROOT else "unable to load map image Plain.png"),
]


class HostileDataDirectories(EndToEndTest):
    def prepare(self):
        """A healthy library with a sibling folder outside Files/ that a path like
        Files/Names/../../etc/passwd.txt would reach."""
        data = self.fresh_data()
        data.add_map("Plain", 300, 200, [("A", 50, 50), ("B", 150, 100)])
        data.add_map("Other", 200, 100, [("C", 20, 30)])
        data.write("Files/mapnames.txt", "Plain\nOther\n")
        data.write("Files/Settings.txt", settings_text())
        os.makedirs(data.path("etc"))
        data.write("etc/passwd.txt", "root 0 0\n")
        data.write("etc/passwd.png", png_bytes(4, 4, GREEN))
        return data

    def outside_files(self, data):
        return file_tree(data.root, skip=("Files", "console.out", "console.err"))

    def library_without_settings_file(self, data):
        entries = file_tree(data.files)
        if entries.get("Settings.txt") != "folder":
            entries.pop("Settings.txt", None)
        return entries

    def test_the_program_opens_or_ends_cleanly_and_keeps_every_file(self):
        for what, damage, expectation, message in CASES:
            with self.subTest(what):
                self.end_programs()
                data = self.prepare()
                damage(data)
                outside_before = self.outside_files(data)
                library_before = self.library_without_settings_file(data)
                settings_before = file_tree(data.files).get("Settings.txt")

                program = self.start()
                if expectation == WINDOW:
                    window = program.window()
                    window.close_button()
                    self.assertEqual(program.wait_exit(), 0)
                    if os.path.isfile(data.path("Files/Settings.txt")):
                        self.assertEqual(len(data.settings_numbers()), 8)
                else:
                    self.assertEqual(program.wait_exit(), 0)
                    self.assertFalse(program.has_window("Mapownik"))
                    self.assertEqual(file_tree(data.files).get("Settings.txt"), settings_before)
                self.assertIn(message, program.output())
                self.assertEqual(self.outside_files(data), outside_before)
                self.assertEqual(self.library_without_settings_file(data), library_before)


if __name__ == "__main__":
    unittest.main()
