"""When a window shows its picture on the screen (bench/tools/firstpaint.c), with bounded waits: after an
action of the caller, or from the start of a program the tool itself starts."""

import os
import select
import subprocess
import time

FIRSTPAINT = os.environ.get("BENCH_FIRSTPAINT", "")
TOLERANCE = 2  # per colour channel; the patch is of one colour, so only a near-equal colour passes
ANSWER_GRACE_SECONDS = 10  # beyond the tool's own wait, for ending the program it started


class NotPainted(Exception):
    """The window did not show its picture within the wait, or the tool could not watch."""


class PaintWatch:
    """The tool, started before whatever should show the window. Given a command, the tool starts it
    (in `cwd`, its output to the tool's standard error, here discarded) and ends it after the measurement."""

    def __init__(self, title, patch, timeout_seconds, command=(), cwd=None):
        self.deadline = time.monotonic() + timeout_seconds + ANSWER_GRACE_SECONDS
        self.process = subprocess.Popen(
            [FIRSTPAINT, "-t", str(int(timeout_seconds * 1000)), "-d", str(TOLERANCE), title, *patch.arguments(),
             *command], cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.unread = b""
        first = self._next_line()
        if first != "ready" and not first.startswith("started "):
            self.close()
            raise NotPainted("the first-paint tool could not start: " + first)
        self.started = float(first.split()[1]) if first.startswith("started ") else None

    def shown_at(self, program=None):
        """CLOCK_MONOTONIC seconds when the patch showed its colours (time.monotonic() reads that clock).
        `program` is not needed: the tool's own wait is bounded."""
        return self.times()[1]

    def times(self):
        """When the window was mapped and when it showed the patch."""
        answers = {}
        try:
            for line in iter(self._next_line, ""):
                kind, _, rest = line.partition(" ")
                answers[kind] = rest
                last = line
        finally:
            self.close()
        if "painted" not in answers:
            raise NotPainted(last if answers else "the first-paint tool ended without an answer")
        return float(answers["mapped"].split()[0]), float(answers["painted"])

    def _next_line(self):
        """The tool's next line, or "" at its end; NotPainted when it does not answer in time. Read
        unbuffered, so that a line already read from the pipe is never left waiting for the next."""
        while b"\n" not in self.unread:
            left = self.deadline - time.monotonic()
            if left <= 0 or not select.select([self.process.stdout], [], [], left)[0]:
                self.close()
                raise NotPainted("the first-paint tool did not answer in time")
            more = os.read(self.process.stdout.fileno(), 4096)
            if not more:
                line, self.unread = self.unread, b""
                return line.decode().strip()
            self.unread += more
        line, self.unread = self.unread.split(b"\n", 1)
        return line.decode().strip()

    def close(self):
        if self.process.poll() is None:
            self.process.kill()  # the program it started gets SIGKILL with it
        self.process.wait()
        self.process.stdout.close()


def first_paint_ms(title, patch, command, cwd, timeout_seconds):
    """Milliseconds from the exec of `command` to its window of `title` being mapped, and to the window
    showing `patch` on the screen."""
    watch = PaintWatch(title, patch, timeout_seconds, command, cwd)
    if watch.started is None:
        watch.close()
        raise NotPainted("the first-paint tool did not start the program")
    mapped, painted = watch.times()
    return (mapped - watch.started) * 1000, (painted - watch.started) * 1000
