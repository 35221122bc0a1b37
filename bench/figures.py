"""One function per benchmark figure. Each run starts the real program in a fresh data directory,
waits (with a bounded wait) for its windows, measures, and ends the program and removes the directory
whatever happens."""

import contextlib
from functools import partial
import math
import os
import operator
import shutil
import statistics
import time

from datasets import (bundled_chooser_line, bundled_data, bundled_map, bundled_settings, generated_data, new_root,
                      with_a_quiz_in_the_journal, with_a_result_a_map, with_years_of_use)
from harness import Window, find_windows, xdotool
from layout import (EDIT_ICON_LEFT, MENU_DESIGN_SIZE, PAGE_LINK, chooser_page_shown, edit_icon, map_label, scaled,
                    to_window)
from map_patch import NoPatch, map_patch, points_of
from paint_watch import NotPainted, PaintWatch, first_paint_ms
from program_run import BINARY, MINIMAL_BINARY, ProgramRun, cpu_per_wall_second
from summary import Comparison, Figure
from swap_log import first_swap_after, frames_per_second, renderer
from window_watch import NotMapped, WindowWatch

MAP_TITLE, MENU_TITLE, MINIMAL_TITLE = "Mapownik", "Menu", "Minimal"  # the editor's window is "Mapownik" too
POINTER_PARKING = (2550, 1590)  # a corner of the 2560 x 1600 screen, away from the program's windows
WINDOW_WAIT_SECONDS = 20
PRESS_WAIT_SECONDS = 10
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
def started(make_data, titles=(MAP_TITLE,), wait_seconds=WINDOW_WAIT_SECONDS, command=None, environment=None):
    """The program (or `command`) running in the data directory that `make_data()` makes, with the
    windows of `titles` mapped; `environment` adds to the program's environment."""
    program = root = watch = None
    try:
        root = made_and_on_disk(make_data)
        xdotool("mousemove", *POINTER_PARKING)
        watch = WindowWatch(titles, wait_seconds)
        launched = time.monotonic()
        program = ProgramRun(root, command, environment)
        yield Started(program, watch.mapped(program), launched)
    finally:
        if watch is not None:
            watch.close()
        if program is not None:
            program.end()
        if root is not None:
            shutil.rmtree(root, ignore_errors=True)


def made_and_on_disk(make_data):
    """The data directory `make_data()` makes, written out to the disk: the program's first flush to disk
    (ext4 writes out the file system's dirty pages with it) must not pay for writing the benchmark's files."""
    root = make_data()
    os.sync()
    return root


class Reading:
    """A run's value with a remark about what the run saw."""

    def __init__(self, value, note):
        self.value, self.note = value, note


class Series:
    """The runs of one figure as they come; the first run that cannot be measured makes the figure n/a
    with the reason, and no more of its runs are made."""

    def __init__(self, name, unit, digits):
        self.name, self.unit, self.digits = name, unit, digits
        self.values, self.notes, self.reason = [], [], ""

    def run(self, one_run):
        """One run of `one_run` (giving a number or a Reading)."""
        if self.reason:
            return
        try:
            result = one_run()
        except (NotMapped, NotPainted, NoPatch, Unavailable) as reason:
            self.reason = str(reason)
            return
        except Exception as failure:  # noqa: BLE001 - one broken figure must not cost the others
            self.reason = "failed: %s: %s" % (type(failure).__name__, failure)
            return
        if isinstance(result, Reading):
            result, note = result.value, result.note
            if note not in self.notes:
                self.notes.append(note)
        self.values.append(result)

    def figure(self, note=""):
        if self.reason:
            return Figure(self.name, self.unit, self.digits, reason=self.reason)
        notes = self.notes + [note] if note else self.notes
        return Figure(self.name, self.unit, self.digits, self.values, note="; ".join(notes))


def measure(name, unit, digits, runs, one_run):
    """The figure from `runs` runs of `one_run`; the benchmark goes on with the next figure whatever happens."""
    series = Series(name, unit, digits)
    for _ in range(runs):
        series.run(one_run)
    return series.figure()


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
    def open(cls, make_data, environment=None):
        """The program started on the chooser page with the menu window shown. Only a failure to get
        there marks the page as missing; what the caller measures fails on its own."""
        cls.require()
        with contextlib.ExitStack() as stack:
            try:
                run = stack.enter_context(started(make_data, (MAP_TITLE, MENU_TITLE), environment=environment))
                time.sleep(1)
                if not chooser_page_shown(run.window(MENU_TITLE).screenshot()):
                    raise Unavailable("the menu window does not show the chooser page")
            except (NotMapped, Unavailable) as reason:
                cls.missing = "chooser page not available: %s" % reason
                raise Unavailable(cls.missing)
            yield run


def switch_ms(make_data=bundled_data):
    """From the first bundled map to the second: until the new map window is mapped."""
    return chooser_press_ms(partial(make_data, shown=1, menu_page=1, map_index=0), map_label(bundled_chooser_line(1)),
                            "no new map window after a press on a map label", MapWindowMapped)


def switch_ready_ms(make_data):
    """From the first bundled map to the second: until the new menu window's first frame, drawn by the new
    run's first tick, when the program takes input again."""
    return chooser_press_ms(partial(make_data, shown=1, menu_page=1, map_index=0), map_label(bundled_chooser_line(1)),
                            "no new menu window drawn after a press on a map label", MenuWindowDrawn, EACH_FRAME)


def chooser_press_ms(make_data, design_point, failure, start_watch, environment=None):
    """Milliseconds from a press at `design_point` (menu design units) of the chooser page to what the
    watch that `start_watch()` gives, started before the press, sees (its `shown_at(program)`)."""
    with ChooserPage.open(make_data, environment) as run:
        menu = run.window(MENU_TITLE)
        menu.focus()  # a window manager gives the pressed window the focus; without one, xdotool does
        menu.move_mouse(*to_window(menu, MENU_DESIGN_SIZE, design_point))
        time.sleep(0.3)
        watch = start_watch()
        try:
            xdotool("mousedown", 1)
            pressed = time.monotonic()
            shown = watch.shown_at(run.program)
        except (NotMapped, NotPainted) as reason:
            raise Unavailable("%s (%s)" % (failure, reason))
        finally:
            watch.close()
            xdotool("mouseup", 1)
        return (shown - pressed) * 1000


class MapWindowMapped:
    """When the next map window is mapped."""

    def __init__(self):
        self.watch = WindowWatch([MAP_TITLE], PRESS_WAIT_SECONDS)

    def shown_at(self, program):
        return self.watch.mapped(program)[MAP_TITLE][0]

    def close(self):
        self.watch.close()


class MenuWindowDrawn:
    """When the next menu window shows its first frame (the program runs with EACH_FRAME)."""

    def __init__(self):
        self.watch = WindowWatch([MENU_TITLE], PRESS_WAIT_SECONDS)

    def shown_at(self, program):
        _, window_id = self.watch.mapped(program)[MENU_TITLE]
        deadline = time.monotonic() + PRESS_WAIT_SECONDS
        while time.monotonic() < deadline:
            shown = first_swap_after(program.swap_log, window_id, 0)  # a new window: all its frames are new
            if shown is not None:
                return shown
            time.sleep(0.005)
        raise NotPainted("no frame of the new menu window within %d s" % PRESS_WAIT_SECONDS)

    def close(self):
        self.watch.close()


# ---------------------------------------------------------------- the first picture on the screen
# The map window opens at the image's own size (a saved size of 0), so the screen shows the image's own
# pixels, and the minimal program's window has that size anyway.

def at_image_size(make_data, **settings):
    return partial(make_data, screen_x=0, screen_y=0, **settings)


class FirstPaintRuns:
    """One start of a program a call: milliseconds from its exec to its window showing the map's patch.
    When the window was mapped is kept for the figure's remark."""

    def __init__(self, title, command, make_root, map_index):
        self.title, self.command, self.make_root, self.map_index = title, command, make_root, map_index
        self.mapped_ms = []

    def __call__(self):
        image, points = bundled_map(self.map_index)
        patch = map_patch(image, points_of(points))
        root = made_and_on_disk(self.make_root)
        try:
            xdotool("mousemove", *POINTER_PARKING)
            mapped, painted = first_paint_ms(self.title, patch, self.command, root, WINDOW_WAIT_SECONDS)
        finally:
            shutil.rmtree(root, ignore_errors=True)
        self.mapped_ms.append(mapped)
        return painted

    def remark(self):
        return "mapped after %.0f ms" % statistics.median(self.mapped_ms) if self.mapped_ms else ""


def first_paint_figures(rounds):
    """The program on the bundled library, the same with the files of years of use, and the minimal SFML
    program on the same map image, started in turns so that all meet the same load; and the ratios of
    their medians."""
    current = bundled_settings()["map_index"]
    runs = [FirstPaintRuns(MAP_TITLE, [BINARY], at_image_size(bundled_data), current),
            FirstPaintRuns(MAP_TITLE, [BINARY], at_image_size(with_years_of_use(bundled_data)), current),
            FirstPaintRuns(MINIMAL_TITLE, [MINIMAL_BINARY, bundled_map(current)[0]], new_root, current)]
    series = [Series("first_paint_ms", "ms", 0), Series("first_paint_years_ms", "ms", 0),
              Series("first_paint_minimal_ms", "ms", 0)]
    for _ in range(rounds):
        for one, one_run in zip(series, runs):
            one.run(one_run)
    program, years, minimal = (one.figure(one_run.remark()) for one, one_run in zip(series, runs))
    return [program, years, minimal, Comparison("first_paint_ratio", 2, operator.truediv, program, minimal),
            Comparison("first_paint_ratio_years", 2, operator.truediv, years, minimal)]


def switch_first_paint_ms():
    """From a press on the second bundled map's label to its new map window showing that map (clearly
    unlike the first map at that place)."""
    def start_watch():
        image, points = bundled_map(1)
        return PaintWatch(MAP_TITLE, map_patch(image, points_of(points), bundled_map(0)[0]), PRESS_WAIT_SECONDS)
    return chooser_press_ms(at_image_size(bundled_data, shown=1, menu_page=1, map_index=0), map_label(bundled_chooser_line(1)),
                            "the second map not shown after a press on its label", start_watch)


def editor_first_paint_ms():
    """From a press on the current map's edit icon to the editor's window showing the map."""
    def start_watch():
        image, points = bundled_map(0)
        return PaintWatch(MAP_TITLE, map_patch(image, points_of(points)), PRESS_WAIT_SECONDS)
    return chooser_press_ms(at_image_size(bundled_data, shown=1, menu_page=1, map_index=0), edit_icon(0),
                            "the map not shown in an editor window after a press on its edit icon", start_watch)


# ---------------------------------------------------------------- one frame after a press
# The shim logs every frame (BENCH_SWAP_EACH); the figure is the time from a press to the window's next
# frame, which is drawn in the tick that handled the press: that tick's length, plus the wait for it to
# begin (at most a tick, 1/60 s, while the loop ticks; none while it rests) and the press's way through X.

EACH_FRAME = {"BENCH_SWAP_EACH": "1"}


def next_frame_ms(run, window, press_at):
    """Milliseconds from a press at `press_at` (window pixels) to the window's next frame."""
    window.focus()
    window.move_mouse(*press_at)
    time.sleep(0.5)
    pressed = time.monotonic()
    xdotool("mousedown", 1)
    try:
        deadline = pressed + PRESS_WAIT_SECONDS
        while time.monotonic() < deadline:
            shown = first_swap_after(run.program.swap_log, int(window.wid), pressed)
            if shown is not None:
                return (shown - pressed) * 1000
            time.sleep(0.005)
        raise Unavailable("no frame of the window within %d s of the press" % PRESS_WAIT_SECONDS)
    finally:
        xdotool("mouseup", 1)


def chooser_open_ms(make_data):
    """From a press on "Przejdz do wyboru mapek" to the menu window's next frame, which shows the chooser
    page with the best results of its rows."""
    with started(partial(make_data, shown=1, menu_page=0), (MAP_TITLE, MENU_TITLE), environment=EACH_FRAME) as run:
        time.sleep(1)
        menu = run.window(MENU_TITLE)
        opened = next_frame_ms(run, menu, to_window(menu, MENU_DESIGN_SIZE, PAGE_LINK))
        time.sleep(0.3)
        if not chooser_page_shown(menu.screenshot()):
            raise Unavailable("the press on the link did not open the chooser page")
        return opened


def answer_tick_ms(make_data):
    """From a press on the only point of a one-point map in the easy quiz to the map window's next frame:
    the tick that finds the point, ends the quiz, appends its result and saves the point's record."""
    with started(partial(make_data, 1600, 1000, 1, tryb=1, screen_x=0, screen_y=0), environment=EACH_FRAME) as run:
        time.sleep(1)
        with open(run.program.root + "/Files/Names/Mapa0000.txt") as points:
            _, x, y = points.read().split()
        return next_frame_ms(run, run.window(MAP_TITLE), (int(x), int(y)))


# ---------------------------------------------------------------- processor time without input

def idle_cpu():
    """With the map window focused, as after a user's last click on it."""
    with started(partial(bundled_data, tryb=1, shown=1, menu_page=0)) as run:
        run.window(MAP_TITLE).focus()
        time.sleep(2)
        return with_menu_remark(run, cpu_per_wall_second(run.program, CPU_SECONDS))


def idle_cpu_after_switch():
    """Idle again after a map was chosen on the chooser page: the run that follows may not work more than
    the first (the windows of the first run are gone, but their events may not be)."""
    with ChooserPage.open(partial(bundled_data, shown=1, menu_page=1, map_index=0)) as run:
        menu = run.window(MENU_TITLE)
        menu.focus()
        menu.click_held(*to_window(menu, MENU_DESIGN_SIZE, map_label(bundled_chooser_line(1))))
        time.sleep(2)
        xdotool("mousemove", *POINTER_PARKING)
        time.sleep(2)
        return cpu_per_wall_second(run.program, CPU_SECONDS)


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


def zoom_fps(point_count):
    """The map zoomed and panned: the wheel turns a notch every fourth move, 10 notches up (to 8x) and 10
    down, over and over, while the right button, pressed once the map is zoomed in, drags the map with
    the pointer."""
    with started(partial(generated_data, 1600, 1000, point_count)) as run:
        time.sleep(1)
        return fps_while_moving(run, MAP_TITLE, (0.05, 0.05, 0.95, 0.95), wheel_every=4, notches=10, first_notch=4,
                                drag_button=3)


def chooser_fps(map_count):
    """The mouse moves between the ends of the labels (names of 8 letters) and the edit icons, where nothing
    can be pressed, turning the wheel as it goes: a notch every few moves, 20 notches down the list, then
    20 up."""
    catalogue = partial(generated_data, 1600, 1000, 100, catalogue_size=map_count, shown=1, menu_page=1)
    area = (*scaled((160, 50), MENU_DESIGN_SIZE, (1, 1)), *scaled((EDIT_ICON_LEFT - 10, 900), MENU_DESIGN_SIZE, (1, 1)))
    with ChooserPage.open(catalogue) as run:
        return fps_while_moving(run, MENU_TITLE, area, wheel_every=4)


def wheel_notch(step, wheel_every, notches=20, first_notch=5):
    """The xdotool button of the wheel notch turned at this step (5 scrolls down, 4 up), or None: `notches`
    notches of `first_notch`, then as many the other way, and again."""
    if not wheel_every or step % wheel_every:
        return None
    return first_notch if (step // wheel_every) % (2 * notches) < notches else 9 - first_notch


def fps_while_moving(run, title, area, wheel_every=None, notches=20, first_notch=5, drag_button=None):
    """Frames per second of the window while the pointer wanders over `area` (fractions of the window:
    left, top, right, bottom) for MOVING_SECONDS, with a wheel notch every `wheel_every` moves when given
    (wheel_notch), holding `drag_button` from the second notch on when given; the first second is not
    counted."""
    window = run.window(title)
    window.focus()
    width, height = window.size()
    left, top, right, bottom = area
    moves = []
    for step in range(int(MOVING_SECONDS / 0.016)):
        x = width * (left + (right - left) * (0.5 + 0.5 * math.sin(step * 0.11)))
        y = height * (top + (bottom - top) * (0.5 + 0.5 * math.cos(step * 0.07)))
        moves += ["mousemove", "--window", window.wid, int(x), int(y), "sleep", "0.016"]
        notch = wheel_notch(step, wheel_every, notches, first_notch)
        if notch:
            moves += ["mousedown", notch, "mouseup", notch]  # "click" pauses after every notch
        if drag_button and wheel_every and step == 2 * wheel_every:
            moves += ["mousedown", drag_button]
    if drag_button:
        moves += ["mouseup", drag_button]
    start = time.monotonic()
    xdotool(*moves)
    return frames_per_second(run.program.swap_log, window.wid, start + 1, time.monotonic())


# ---------------------------------------------------------------- memory

def rss_bundled_mb():
    return peak_rss_mb_after_two_seconds(bundled_data, MAP_TITLE)


def rss_minimal_mb():
    """The minimal SFML program showing the map the bundled library opens."""
    image = bundled_map(bundled_settings()["map_index"])[0]
    return peak_rss_mb_after_two_seconds(new_root, MINIMAL_TITLE, [MINIMAL_BINARY, image])


def peak_rss_mb_after_two_seconds(make_data, title, command=None):
    with started(make_data, (title,), command=command) as run:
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
