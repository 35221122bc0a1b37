"""The command line: --version prints the version and nothing else starts; any other argument is refused."""

import os
import subprocess
import unittest

from harness import BINARY, EndToEndTest, SOURCE_DIR, limit


def project_version():
    with open(os.path.join(SOURCE_DIR, "VERSION")) as f:
        return f.read().strip()


class CommandLine(EndToEndTest):
    def run_program(self, *arguments):
        # The data directory has no catalogue: a program that started anyway would say so on its console.
        return subprocess.run([BINARY, *arguments], cwd=self.data.root, capture_output=True, text=True, timeout=limit(20))

    def test_version_is_printed_without_opening_a_window(self):
        result = self.run_program("--version")
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (0, "mapownik %s\n" % project_version(), ""))

    def test_other_arguments_are_refused_with_the_usage_line(self):
        for arguments in (["--help"], ["-v"], ["Files"], ["--version", "--version"]):
            with self.subTest(arguments=arguments):
                result = self.run_program(*arguments)
                self.assertEqual((result.returncode, result.stdout, result.stderr),
                                 (2, "", "usage: mapownik [--version]\n"))


if __name__ == "__main__":
    unittest.main()
