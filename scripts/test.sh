#!/usr/bin/env bash
# Installs what is missing, builds Mapownik with its tests and runs every test: the unit tests and the
# end-to-end scenarios, all under a virtual X server. A failing test's output is printed.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" --test

build="$root/build/test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"

xvfb-run --auto-servernum --server-args="-screen 0 2560x1600x24 -nolisten tcp" \
    ctest --test-dir "$build" --output-on-failure --timeout 600
