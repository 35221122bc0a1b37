#!/usr/bin/env bash
# A long random session: the real program driven by random presses, moves and keys on a throw-away copy of
# the bundled library, then the library checked. Usage: scripts/monkey.sh [MINUTES] [SEED]
# (30 minutes by default). The seed and what was done are printed at the end.
set -euo pipefail

minutes="${1:-30}"
seed="${2:-1216}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" --test
source "$root/scripts/test-build.sh"

build="$root/build/test"
build_tests "$build"
cd "$root/tests/e2e"
under_virtual_display env MAPOWNIK_BIN="$build/mapownik" MAPOWNIK_SEND_WM_DELETE="$build/tests/send_wm_delete" \
    MAPOWNIK_MONKEY_SECONDS=$((minutes * 60)) MAPOWNIK_MONKEY_SEED="$seed" python3 -m unittest -v test_monkey
