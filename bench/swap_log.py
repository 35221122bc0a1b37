"""Reads the frame counts written by the LD_PRELOAD shim (bench/tools/swapcount.c)."""


def renderer(log_path):
    with open(log_path) as log:
        for line in log:
            if line.startswith("renderer "):
                return line[len("renderer "):].strip()
    return "unknown"


def frames_per_second(log_path, window_id, start, end):
    """Frames the window displayed per second between two CLOCK_MONOTONIC times, from the cumulative
    counts the shim writes about once a second."""
    samples = []
    with open(log_path) as log:
        for line in log:
            fields = line.split()
            if fields[0] in ("renderer", "swap") or int(fields[1]) != window_id:
                continue
            when, count = float(fields[0]), int(fields[2])
            if start <= when <= end:
                samples.append((when, count))
    if len(samples) < 2:
        raise ValueError("fewer than two frame counts of window %d in the measured time" % window_id)
    (first_time, first_count), (last_time, last_count) = samples[0], samples[-1]
    return (last_count - first_count) / (last_time - first_time)


def first_swap_after(log_path, window_id, after):
    """CLOCK_MONOTONIC seconds of the window's first frame after `after`, from the lines the shim writes
    at every swap (BENCH_SWAP_EACH); None when there is none yet."""
    with open(log_path) as log:
        for line in log:
            fields = line.split()
            if fields[0] == "swap" and int(fields[2]) == window_id and float(fields[1]) > after:
                return float(fields[1])
    return None
