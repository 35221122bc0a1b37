"""Without a display the program says it needs a graphical desktop and ends with exit status 1, before it
reads or writes a file: with DISPLAY unset, and with DISPLAY naming an X server that is not there."""

import os
import subprocess
import unittest

from harness import BINARY, EndToEndTest, file_tree, limit, settings_text

MESSAGE = "Mapownik needs a graphical desktop: cannot open the X display "


def display_nobody_serves():
    """A display number with no X server: every server holds a lock file and a socket for its number."""
    number = 900
    while os.path.exists("/tmp/.X%d-lock" % number) or os.path.exists("/tmp/.X11-unix/X%d" % number):
        number += 1
    return ":%d" % number


class NoDisplay(EndToEndTest):
    def test_without_a_display_the_program_ends_with_a_message_and_leaves_the_library(self):
        self.data.add_map("Alfa", 40, 30, [("A", 5, 5)])
        self.data.write("Files/mapnames.txt", "Alfa\n")
        self.data.write("Files/Settings.txt", settings_text())
        unserved = display_nobody_serves()
        for display, shown in ((None, "(DISPLAY is not set)"), (unserved, "'%s'" % unserved)):
            with self.subTest(display=display):
                environment = {name: value for name, value in os.environ.items() if name != "DISPLAY"}
                if display:
                    environment["DISPLAY"] = display
                before = file_tree(self.data.root)
                result = subprocess.run([BINARY], cwd=self.data.root, env=environment, capture_output=True,
                                        text=True, timeout=limit(20))
                self.assertEqual((result.returncode, result.stdout, result.stderr), (1, "", MESSAGE + shown + "\n"))
                self.assertEqual(file_tree(self.data.root), before, "the library as it was")


if __name__ == "__main__":
    unittest.main()
