"""The tool that prepares a data directory from the bundled library (run.sh calls it before every start),
killed with SIGKILL at random moments again and again. After every kill the data directory holds either
no library yet or a whole one: every listed map has its files, whole; the user's own maps and the deleted
bundled map are as the user left them; the manifest never names a map the catalogue does not list. A whole
run after some kills ends in exactly the files an uninterrupted run gives. Two starting points take turns:
no data directory yet (the first copy) and a directory made before the bundled library grew and was
corrected, whose unedited Swiat is an older version: after every kill each of its files is the older or the
corrected one."""

import os
import random
import shutil
import subprocess
import time
import unittest

from harness import PREPARE_LIBRARY, EndToEndTest, file_tree, prepare_library, write_shipped_versions

KILLS = int(os.environ.get("MAPOWNIK_KILLS", "200"))
SEED = int(os.environ.get("MAPOWNIK_KILL_SEED", "8"))
KILLS_BEFORE_A_WHOLE_RUN = 3
LATE_KILLS = 1.2  # kill up to this many times an uninterrupted first copy's duration after the start
IMAGE_BYTES = 150000
BUNDLED_BEFORE = ["Polska", "Europa", "Swiat", "Europa_Srodkowa"]
NEW_MAPS = ["Nowa%02d" % i for i in range(20)]
BUNDLED = BUNDLED_BEFORE + NEW_MAPS
# The earlier directory: Europa deleted, the user's own Moja, and the user's own Nowa05, a name the bundled
# library has taken since.
OLD_CATALOGUE = ["Polska", "Swiat", "Europa_Srodkowa", "Moja", "Nowa05"]
OWN_MAPS = ["Moja", "Nowa05"]
CORRECTED = "Swiat"
ADDED = [name for name in NEW_MAPS if name not in OWN_MAPS]


def read_bytes(root, relative):
    """The file's content, None when it is missing."""
    path = os.path.join(root, relative)
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return f.read()


def map_files(root, name):
    return read_bytes(root, "Files/Maps/%s.png" % name), read_bytes(root, "Files/Names/%s.txt" % name)


def words(root, relative):
    return read_bytes(root, relative).decode().split()


class KilledDuringUpgrade(EndToEndTest):
    def setUp(self):
        super().setUp()
        rng = random.Random(SEED)
        self.bundled = self.fresh_data()
        for name in BUNDLED:
            self.bundled.write("Files/Maps/%s.png" % name, rng.randbytes(IMAGE_BYTES))
            self.bundled.write("Files/Names/%s.txt" % name, "%s_punkt 10 20\n" % name)
        self.bundled.write("Files/mapnames.txt", "\n".join(BUNDLED) + "\n")
        self.older = (rng.randbytes(IMAGE_BYTES), b"Stary_punkt 5 5\n")
        write_shipped_versions(self.bundled, [(CORRECTED,) + self.older] +
                               [(name,) + map_files(self.bundled.root, name) for name in BUNDLED])
        self.bundled_tree = file_tree(self.bundled.files)

        self.old = self.fresh_data()
        for name in OLD_CATALOGUE:
            own = name in OWN_MAPS
            bundled_image, bundled_points = map_files(self.bundled.root, name)
            if name == CORRECTED:
                bundled_image, bundled_points = self.older
            self.old.write("Files/Maps/%s.png" % name, rng.randbytes(IMAGE_BYTES) if own else bundled_image)
            self.old.write("Files/Names/%s.txt" % name, b"Wlasny 1 1\n" if own else bundled_points)
        self.old.write("Files/mapnames.txt", "\n".join(OLD_CATALOGUE) + "\n")
        self.own_maps = {name: map_files(self.old.root, name) for name in OWN_MAPS}

        self.data = self.fresh_data()
        self.work = self.data.path("work")
        started = time.monotonic()
        self.finished_trees = {"first": self.whole_run_from("first")}
        self.latest_kill = LATE_KILLS * (time.monotonic() - started)
        self.finished_trees["earlier"] = self.whole_run_from("earlier")
        self.assertEqual(map_files(self.work, CORRECTED), map_files(self.bundled.root, CORRECTED),
                         "an uninterrupted run corrects the unedited map")

    def start_from(self, start):
        shutil.rmtree(self.work, ignore_errors=True)
        if start == "earlier":
            shutil.copytree(self.old.root, self.work)

    def whole_run_from(self, start):
        self.start_from(start)
        code, output = prepare_library(self.bundled.files, self.work)
        self.assertEqual(code, 0, output)
        return file_tree(self.work)

    def assert_usable(self, start, where):
        if not os.path.isdir(os.path.join(self.work, "Files")):
            self.assertEqual(start, "first", "the earlier library is gone" + where)
            return
        if start == "first":
            self.assertEqual(file_tree(os.path.join(self.work, "Files")), self.bundled_tree, "first copy" + where)
            self.assertEqual(words(self.work, "bundled-maps.txt"), BUNDLED, "manifest" + where)
            return
        catalogue = words(self.work, "Files/mapnames.txt")
        self.assertIn(catalogue, (OLD_CATALOGUE, OLD_CATALOGUE + ADDED), "catalogue" + where)
        for name in catalogue:
            if name == CORRECTED:
                for given, older, corrected in zip(map_files(self.work, name), self.older,
                                                   map_files(self.bundled.root, name)):
                    self.assertIn(given, (older, corrected), "a file of %s%s" % (name, where))
                continue
            expected = self.own_maps[name] if name in OWN_MAPS else map_files(self.bundled.root, name)
            self.assertEqual(map_files(self.work, name), expected, "files of %s%s" % (name, where))
        self.assertEqual(map_files(self.work, "Europa"), (None, None), "the deleted Europa" + where)
        if os.path.exists(os.path.join(self.work, "bundled-maps.txt")):
            self.assertEqual(words(self.work, "bundled-maps.txt"), BUNDLED, "manifest" + where)
            self.assertEqual(catalogue, OLD_CATALOGUE + ADDED, "catalogue beside a whole manifest" + where)

    def test_every_kill_leaves_a_usable_data_directory(self):
        rng = random.Random(SEED)
        starts = ["first", "earlier"]
        started = time.monotonic()
        for kill in range(KILLS):
            start = starts[kill // KILLS_BEFORE_A_WHOLE_RUN % 2]
            if kill % KILLS_BEFORE_A_WHOLE_RUN == 0:
                self.start_from(start)
            tool = subprocess.Popen([PREPARE_LIBRARY, self.bundled.files, self.work],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(rng.uniform(0, self.latest_kill))
            tool.kill()
            tool.wait(10)
            where = " after kill %d (from the %s directory)" % (kill, start)
            self.assert_usable(start, where)
            if kill % KILLS_BEFORE_A_WHOLE_RUN == KILLS_BEFORE_A_WHOLE_RUN - 1:
                code, output = prepare_library(self.bundled.files, self.work)
                self.assertEqual(code, 0, output + where)
                self.assertEqual(file_tree(self.work), self.finished_trees[start], "whole run" + where)
        print("seed %d: %d kills in %.1f s, each up to %.2f s after the start"
              % (SEED, KILLS, time.monotonic() - started, self.latest_kill))


if __name__ == "__main__":
    unittest.main()
