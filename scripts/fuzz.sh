#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds (default 20),
# starting from the seed corpus in tests/fuzz/corpus/<target>. New inputs are kept in build/fuzz/corpus,
# so later runs go on from where earlier ones stopped. A crash, leak, hang, sanitizer report or failed
# property stops the run; the input is saved in build/fuzz/findings.
set -euo pipefail

# The readers need no display; running without one proves it.
unset DISPLAY

seconds="${1:-20}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAPOWNIK_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

mkdir -p "$build/findings"
for binary in "$build"/tests/fuzz/fuzz_*; do
    target="${binary##*/fuzz_}"
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    log="$build/fuzz_$target.log"
    if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
            "$corpus" "$root/tests/fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "fuzz_$target found a fault; the input is in $build/findings" >&2
        exit 1
    fi
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    echo "fuzz_$target: $runs inputs in $seconds s, no fault"
done
