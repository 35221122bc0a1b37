#!/usr/bin/env bash
# Builds the Windows program (scripts/build-windows.sh) and its tests, and runs them under Wine and a
# virtual X server: the platform layer's unit tests and the end-to-end scenarios on the packed zip and the
# setup program.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/build-windows.sh"
source "$root/scripts/test-build.sh"

build_windows_packages
timed "Windows tests build" build_mapownik_windows platform_tests

# A fresh Wine prefix each run, set up by the first program that starts in it. No Mono or Gecko
# installer dialogs, no Wine diagnostics among the program's messages, no desktop entries made for the
# Start-menu shortcuts a setup program makes.
export WINEPREFIX="$windows_build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
stop_wine() { wineserver -k 2>/dev/null && wineserver -w || true; }
stop_wine
rm -rf "$WINEPREFIX"
status=0
timed "Windows tests under Wine" under_virtual_display \
    ctest --test-dir "$windows_build/cmake" --output-on-failure --timeout 600 || status=$?
stop_wine
exit "$status"
