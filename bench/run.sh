#!/usr/bin/env bash
# The benchmark: installs what is missing (the test command's packages), builds Mapownik in release mode
# in build/bench, builds the measuring tools and a minimal SFML program to compare with, starts its own
# virtual X server (software OpenGL, as in CI) and prints one line per figure, the median of several runs
# with min and max. Takes a few minutes; the lines are also kept in build/bench/results.txt.
set -euo pipefail

started_at=$SECONDS
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/bench"
tools="$build/tools"

"$root/scripts/install-deps.sh" --test >&2

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >&2
mkdir -p "$tools" "$build/images"
cc -O2 -Wall -Wextra -o "$tools/mapwatch" "$root/bench/tools/mapwatch.c" -lX11
cc -O2 -Wall -Wextra -shared -fPIC -o "$tools/swapcount.so" "$root/bench/tools/swapcount.c" -ldl
cc -O2 -Wall -Wextra -o "$tools/firstpaint" "$root/bench/tools/firstpaint.c" -lX11
# The reference SFML program, in release mode like the program: the same compiler flags.
cmake -S "$root/bench/minimal" -B "$build/minimal" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/minimal" >&2

xvfb_pid=""
measure_pid=""
stop_everything() {
    # The measuring script ends the programs it started when it is told to stop; then the X server goes.
    local pid
    for pid in $measure_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -f "$display_file"
}
display_file="$(mktemp)"
trap stop_everything EXIT
trap 'exit 130' INT TERM

# -displayfd: the server takes a free display number and writes it once it accepts clients.
Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp 3>"$display_file" 2>"$build/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s "$display_file" ]] && break
    sleep 0.1
done
[[ -s "$display_file" ]] || { echo "the virtual X server did not start" >&2; exit 1; }

export DISPLAY=":$(head -n1 "$display_file")"
export MAPOWNIK_BIN="$build/mapownik" BENCH_MAPWATCH="$tools/mapwatch" BENCH_SWAPCOUNT="$tools/swapcount.so"
export BENCH_FIRSTPAINT="$tools/firstpaint" BENCH_MINIMAL="$build/minimal/minimal"
export BENCH_CACHE="$build/images" BENCH_RESULTS="$build/results.txt" PYTHONDONTWRITEBYTECODE=1
: >"$BENCH_RESULTS"

# In the background, so that an interrupt reaches the trap at once rather than after the last figure.
python3 "$root/bench/measure.py" &
measure_pid=$!
wait "$measure_pid"
measure_pid=""
echo "total: $((SECONDS - started_at)) s, load average $(cut -d' ' -f1 /proc/loadavg) at the end" | tee -a "$BENCH_RESULTS"
