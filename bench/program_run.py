"""The real binary (or the minimal SFML program) running in a data directory, with the frame-counting
shim preloaded, and what the benchmark reads of it: CPU time, peak memory, console output. Every started
program is ended by `end_all`, whatever happens."""

import os
import signal
import subprocess
import time

BINARY = os.environ.get("MAPOWNIK_BIN", "")
MINIMAL_BINARY = os.environ.get("BENCH_MINIMAL", "")
SWAP_SHIM = os.environ.get("BENCH_SWAPCOUNT", "")
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")

_running = []


class ProgramRun:
    """The program, or another `command`, started in `data_root`."""

    def __init__(self, data_root, command=None, environment=None):
        self.root = data_root
        self.swap_log = os.path.join(data_root, "swaps.log")
        self.output_path = os.path.join(data_root, "console.out")
        environment = dict(os.environ, LD_PRELOAD=SWAP_SHIM, BENCH_SWAP_LOG=self.swap_log, **(environment or {}))
        with open(self.output_path, "wb") as output:
            self.process = subprocess.Popen(command or [BINARY], cwd=data_root, env=environment,
                                            stdin=subprocess.DEVNULL, stdout=output, stderr=subprocess.STDOUT,
                                            start_new_session=True)
        _running.append(self)

    def running(self):
        return self.process.poll() is None

    def exit_status(self):
        status = self.process.poll()
        if status is not None and status < 0:
            return "signal %s" % signal.Signals(-status).name
        return status

    def cpu_seconds(self):
        """utime + stime from /proc/PID/stat (the fields after the parenthesised command name)."""
        with open("/proc/%d/stat" % self.process.pid) as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS

    def peak_rss_mb(self):
        with open("/proc/%d/status" % self.process.pid) as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
        raise RuntimeError("no VmHWM in /proc/%d/status" % self.process.pid)

    def output(self):
        with open(self.output_path, "rb") as output:
            return output.read().decode("latin-1")

    def end(self):
        """SIGTERM, then SIGKILL if the program has not ended within three seconds."""
        if self.running():
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(3)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        if self in _running:
            _running.remove(self)


def end_all():
    for program in list(_running):
        program.end()


def cpu_per_wall_second(program, seconds):
    """CPU seconds the program uses per wall-clock second over the next `seconds`."""
    cpu_before, wall_before = program.cpu_seconds(), time.monotonic()
    time.sleep(seconds)
    return (program.cpu_seconds() - cpu_before) / (time.monotonic() - wall_before)
