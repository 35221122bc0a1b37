"""Runs every benchmark figure against the program named by MAPOWNIK_BIN on the X display in DISPLAY
and prints one line per figure, also into the file named by BENCH_RESULTS. Started by bench/run.sh,
which builds everything and starts the X server."""

from functools import partial
import operator
import os
import signal
import sys

import figures
from program_run import end_all
from summary import Comparison

RUNS = 3
STARTUP_RUNS = 5
FIRST_PAINT_ROUNDS = 7


def print_now(text):
    print(text, flush=True)
    with open(os.environ["BENCH_RESULTS"], "a") as results:
        results.write(text + "\n")


def all_figures():
    """Every group of figures, or those that BENCH_ONLY names (comma-separated), in this order."""
    only = {name for name in os.environ.get("BENCH_ONLY", "").split(",") if name}
    for name, group in FIGURE_GROUPS:
        if not only or name in only:
            yield from group()


def startup_figures():
    yield figures.measure("startup_ms", "ms", 0, STARTUP_RUNS, figures.startup_ms)


def first_paint_figures():
    yield from figures.first_paint_figures(FIRST_PAINT_ROUNDS)


def switch_figures():
    yield figures.measure("switch_ms", "ms", 0, STARTUP_RUNS, figures.switch_ms)
    yield figures.measure("switch_first_paint_ms", "ms", 0, STARTUP_RUNS, figures.switch_first_paint_ms)
    yield figures.measure("editor_first_paint_ms", "ms", 0, STARTUP_RUNS, figures.editor_first_paint_ms)


def cpu_figures():
    yield figures.measure("idle_cpu", "cpu-s/s", 3, RUNS, figures.idle_cpu)
    yield figures.measure("idle_cpu_after_switch", "cpu-s/s", 3, RUNS, figures.idle_cpu_after_switch)
    yield figures.measure("blink_cpu", "cpu-s/s", 3, RUNS, figures.blink_cpu)


def fps_figures():
    for points in (100, 1000, 10000):
        yield figures.measure("fps_%d" % points, "fps", 1, RUNS, lambda: figures.map_fps(points))
    for points in (100, 10000):
        yield figures.measure("fps_zoom_%d" % points, "fps", 1, RUNS, lambda: figures.zoom_fps(points))
    for maps in (10, 1000):
        yield figures.measure("chooser_fps_%d" % maps, "fps", 1, RUNS, lambda: figures.chooser_fps(maps))


def memory_figures():
    program_rss = figures.measure("rss_mb_bundled", "MB", 0, RUNS, figures.rss_bundled_mb)
    minimal_rss = figures.measure("rss_mb_minimal", "MB", 0, RUNS, figures.rss_minimal_mb)
    yield program_rss
    yield minimal_rss
    yield Comparison("rss_over_minimal_mb", 0, operator.sub, program_rss, minimal_rss)
    yield figures.measure("rss_mb_8000x8000", "MB", 0, RUNS, figures.rss_large_map_mb)


def years_of_use_figures():
    """The chooser page's opening, an answer's tick and a switch of maps after a run that answered (its
    journal folded at the run's end), with empty files and with the files of years of use (and the chooser
    with a best result on every row from a short file), measured in turns so that all meet the same load."""
    chooser = figures.chooser_open_ms
    answer = figures.answer_tick_ms
    answered = figures.with_a_quiz_in_the_journal(figures.bundled_data)
    answered_years = figures.with_a_quiz_in_the_journal(figures.with_years_of_use(figures.bundled_data))
    groups = ((chooser, (("chooser_open_ms", figures.bundled_data),
                         ("chooser_open_ms_a_result_a_map", figures.with_a_result_a_map(figures.bundled_data)),
                         ("chooser_open_ms_years", figures.with_years_of_use(figures.bundled_data)))),
              (answer, (("answer_tick_ms", figures.generated_data),
                        ("answer_tick_ms_50k", figures.with_years_of_use(figures.generated_data)))),
              (figures.switch_ms, (("switch_ms_answered", answered), ("switch_ms_years", answered_years))),
              (figures.switch_ready_ms, (("switch_ready_ms_answered", answered),
                                         ("switch_ready_ms_years", answered_years))))
    for one_run, variants in groups:
        series = [(figures.Series(name, "ms", 0), make_data) for name, make_data in variants]
        for _ in range(STARTUP_RUNS):
            for one, make_data in series:
                one.run(partial(one_run, make_data))
        for one, _ in series:
            yield one.figure()


FIGURE_GROUPS = (("startup", startup_figures), ("first_paint", first_paint_figures), ("switch", switch_figures),
                 ("years", years_of_use_figures), ("cpu", cpu_figures), ("fps", fps_figures),
                 ("memory", memory_figures))


def main():
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    try:
        print_now("machine: %d cores, renderer %s, load average %.2f at the start"
                  % (len(os.sched_getaffinity(0)), figures.renderer_string(), os.getloadavg()[0]))
        for figure in all_figures():
            print_now(figure.line())
    finally:
        end_all()


if __name__ == "__main__":
    main()
