"""One function per benchmark figure. Each run starts the real program in a fresh data directory,
waits (with a bounded wait) for its windows, measures, and ends the program and removes the directory
whatever happens."""

import contextlib
from functools import partial
import math
import shutil
import time

from datasets import bundled_data, generated_data
from harness import Window, find_windows, xdotool
from layout import EDIT_ICON_LEFT, MENU_DESIGN_SIZE, chooser_page_shown, map_label, scaled, to_window
from program_run import ProgramRun, cpu_per_wall_second
from summary import Figure
from swap_log import frames_per_second, renderer
from window_watch import NotMapped, WindowWatch

MAP_TITLE, MENU_TITLE = "Mapownik", "Menu"
POINTER_PARKING = (2550, 1590)  # a corner of the 2560 x 1600 screen, away from the program's windows
WINDOW_WAIT_SECONDS = 20
MOVING_SECONDS = 6
CPU_SECONDS = 10


class Unavailable(Exception):
    """The figure cannot be measured on this build of the program."""


class Started:
    def __init__(self, program, windows, launched):
        self.program, self.windows, self.launched = program, windows, launched

    def window(self, title):
        return Window(self.windows[title][1])


@contextlib.contextmanager
def started(make_data, titles=(MAP_TITLE,), wait_seconds=WINDOW_WAIT_SECONDS):
    """The program running in the data directory that `make_data()` makes, with the windows of
    `titles` mapped."""
    program = root = watch = None
    try:
        root = make_data()
        xdotool("mousemove", *POINTER_PARKING)
        watch = WindowWatch(titles, wait_seconds)
        launched = time.monotonic()
        program = ProgramRun(root)
        yield Started(program, watch.mapped(program), launched)
    finally:
        if watch is not None:
            watch.close()
        if program is not None:
            program.end()
        if root is not None:
            shutil.rmtree(root, ignore_errors=True)


class Reading:
    """A run's value with a remark about what the run saw."""

    def __init__(self, value, note):
        self.value, self.note = value, note


def measure(name, unit, digits, runs, one_run):
    """The figure from `runs` runs of `one_run` (a number or a Reading each); the first run that cannot
    be measured makes the figure n/a with the reason, and the benchmark goes on with the next figure."""
    values, notes = [], []
    for _ in range(runs):
        try:
            result = one_run()
        except (NotMapped, Unavailable) as reason:
            return Figure(name, unit, digits, reason=str(reason))
        except Exception as failure:  # noqa: BLE001 - one broken figure must not cost the others
            return Figure(name, unit, digits, reason="failed: %s: %s" % (type(failure).__name__, failure))
        if isinstance(result, Reading):
            result, note = result.value, result.note
            if note not in notes:
                notes.append(note)
        values.append(result)
    return Figure(name, unit, digits, values, note="; ".join(notes))


# ---------------------------------------------------------------- machine

def renderer_string():
    with started(bundled_data) as run:
        time.sleep(1)
        return renderer(run.program.swap_log)


# ---------------------------------------------------------------- start-up and switching

def startup_ms():
    with started(bundled_data) as run:
        return (run.windows[MAP_TITLE][0] - run.launched) * 1000


class ChooserPage:
    """Whether the program has the chooser page, learnt from the first figure that needs it, so that a
    build without it costs one bounded wait, not one per figure."""
    missing = ""

    @classmethod
    def require(cls):
        if cls.missing:
            raise Unavailable(cls.missing)

    @classmethod
    @contextlib.contextmanager
    def open(cls, make_data):
        """The program started on the chooser page with the menu window shown. Only a failure to get
        there marks the page as missing; what the caller measures fails on its own."""
        cls.require()
        with contextlib.ExitStack() as stack:
            try:
                run = stack.enter_context(started(make_data, (MAP_TITLE, MENU_TITLE)))
                time.sleep(1)
                if not chooser_page_shown(run.window(MENU_TITLE).screenshot()):
                    raise Unavailable("the menu window does not show the chooser page")
            except (NotMapped, Unavailable) as reason:
                cls.missing = "chooser page not available: %s" % reason
                raise Unavailable(cls.missing)
            yield run


def switch_ms():
    """From the first bundled map to the second."""
    with ChooserPage.open(partial(bundled_data, shown=1, menu_page=1, map_index=0)) as run:
        menu = run.window(MENU_TITLE)
        menu.focus()  # a window manager gives the pressed window the focus; without one, xdotool does
        menu.move_mouse(*to_window(menu, MENU_DESIGN_SIZE, map_label(1)))
        time.sleep(0.3)
        watch = WindowWatch([MAP_TITLE], 10)
        try:
            xdotool("mousedown", 1)
            pressed = time.monotonic()
            mapped = watch.mapped(run.program)
        except NotMapped as reason:
            raise Unavailable("no new map window after a press on a map label (%s)" % reason)
        finally:
            xdotool("mouseup", 1)
        return (mapped[MAP_TITLE][0] - pressed) * 1000


# ---------------------------------------------------------------- processor time without input

def idle_cpu():
    """With the map window focused, as after a user's last click on it."""
    with started(partial(bundled_data, tryb=1, shown=1, menu_page=0)) as run:
        run.window(MAP_TITLE).focus()
        time.sleep(2)
        return with_menu_remark(run, cpu_per_wall_second(run.program, CPU_SECONDS))


def blink_cpu():
    """The hard quiz marks its point at the first event of the map window: one move over it. The map
    window has the focus, so the answer's caret blinks too."""
    with started(partial(bundled_data, tryb=3, shown=1, menu_page=0)) as run:
        time.sleep(1)
        map_window = run.window(MAP_TITLE)
        map_window.focus()
        width, height = map_window.size()
        map_window.move_mouse(width // 2, height // 2)
        time.sleep(1)
        return with_menu_remark(run, cpu_per_wall_second(run.program, CPU_SECONDS))


def with_menu_remark(run, value):
    """These figures are meant with the menu window shown; a build without one is said so."""
    if find_windows(MENU_TITLE, run.program.process.pid):
        return value
    return Reading(value, "no menu window shown")


# ---------------------------------------------------------------- frames while the mouse moves

def map_fps(point_count):
    with started(partial(generated_data, 1600, 1000, point_count)) as run:
        time.sleep(1)
        return fps_while_moving(run, MAP_TITLE, (0.05, 0.05, 0.95, 0.95))


def chooser_fps(map_count):
    """The mouse moves between the ends of the labels (names of 8 letters) and the edit icons, where nothing
    can be pressed, turning the wheel as it goes: a notch every few moves, 20 notches down the list, then
    20 up."""
    catalogue = partial(generated_data, 1600, 1000, 100, catalogue_size=map_count, shown=1, menu_page=1)
    area = (*scaled((160, 50), MENU_DESIGN_SIZE, (1, 1)), *scaled((EDIT_ICON_LEFT - 10, 900), MENU_DESIGN_SIZE, (1, 1)))
    with ChooserPage.open(catalogue) as run:
        return fps_while_moving(run, MENU_TITLE, area, wheel_every=4)


def wheel_notch(step, wheel_every):
    """The xdotool button of the wheel notch turned at this step (5 scrolls down, 4 up), or None."""
    if not wheel_every or step % wheel_every:
        return None
    return 5 if (step // wheel_every) % 40 < 20 else 4


def fps_while_moving(run, title, area, wheel_every=None):
    """Frames per second of the window while the pointer wanders over `area` (fractions of the window:
    left, top, right, bottom) for MOVING_SECONDS, with a wheel notch every `wheel_every` moves when given;
    the first second is not counted."""
    window = run.window(title)
    window.focus()
    width, height = window.size()
    left, top, right, bottom = area
    moves = []
    for step in range(int(MOVING_SECONDS / 0.016)):
        x = width * (left + (right - left) * (0.5 + 0.5 * math.sin(step * 0.11)))
        y = height * (top + (bottom - top) * (0.5 + 0.5 * math.cos(step * 0.07)))
        moves += ["mousemove", "--window", window.wid, int(x), int(y), "sleep", "0.016"]
        notch = wheel_notch(step, wheel_every)
        if notch:
            moves += ["mousedown", notch, "mouseup", notch]  # "click" pauses after every notch
    start = time.monotonic()
    xdotool(*moves)
    return frames_per_second(run.program.swap_log, window.wid, start + 1, time.monotonic())


# ---------------------------------------------------------------- memory

def rss_bundled_mb():
    with started(bundled_data) as run:
        time.sleep(2)
        return run.program.peak_rss_mb()


def rss_large_map_mb():
    """The 8000 x 8000 map: the peak memory, and what the program made of the image."""
    try:
        with started(partial(generated_data, 8000, 8000, 100), wait_seconds=90) as run:
            time.sleep(3)
            if not run.program.running():
                raise Unavailable("the program ended after its window appeared (exit status %s)"
                                  % run.program.exit_status())
            return Reading(run.program.peak_rss_mb(), large_map_outcome(run))
    except NotMapped as reason:
        raise Unavailable("no map window: %s" % reason)


def large_map_outcome(run):
    width, height = run.window(MAP_TITLE).size()
    console = " / ".join(line.strip() for line in run.program.output().splitlines() if line.strip())
    return "map window %dx%d, console: %s" % (width, height, console or "nothing")
