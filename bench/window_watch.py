"""Waits, with a bounded wait, for top-level windows of given titles to be mapped (bench/tools/mapwatch.c)."""

import os
import select
import subprocess
import time

MAPWATCH = os.environ.get("BENCH_MAPWATCH", "")


class NotMapped(Exception):
    """A window did not appear within the wait, or the program ended first."""


class WindowWatch:
    """Started before the action that should map the windows; `mapped()` then gives, per title,
    (CLOCK_MONOTONIC seconds of the MapNotify, window id). time.monotonic() reads the same clock."""

    def __init__(self, titles, timeout_seconds):
        self.titles = list(titles)
        self.process = subprocess.Popen([MAPWATCH, str(int(timeout_seconds * 1000))] + self.titles,
                                        stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "ready":
            self.close()
            raise NotMapped("the window watcher could not start")

    def mapped(self, program=None):
        found = {}
        try:
            for line in self._lines(program):
                if line == "timeout":
                    raise NotMapped("not mapped in time: " + ", ".join(t for t in self.titles if t not in found))
                when, window_id, title = line.split(" ", 2)
                found[title] = (float(when), int(window_id))
        finally:
            self.close()
        return found

    def _lines(self, program):
        """The watcher's lines as they come; stops early when the program ends before its windows."""
        while True:
            ready, _, _ = select.select([self.process.stdout], [], [], 0.1)
            if ready:
                line = self.process.stdout.readline()
                if not line:
                    return
                yield line.strip()
            elif program is not None and not program.running():
                time.sleep(0.2)  # a window mapped just before the end is still reported
                if not select.select([self.process.stdout], [], [], 0)[0]:
                    raise NotMapped("the program ended (exit status %s)" % program.exit_status())

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.process.stdout.close()
