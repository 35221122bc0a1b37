#!/usr/bin/env bash
# Installs what is missing, builds Mapownik with its tests and runs every test: the unit tests and the
# end-to-end scenarios under a virtual X server, once in a normal build and once in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, then every fuzz target for a short while, and last
# builds the Debian package and checks it (scripts/test-package.sh).
# A failing test's output is printed; any sanitizer report fails the run.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" --test

source "$root/scripts/test-build.sh"

# run_tests <folder> [VARIABLE=value...]: every test of the build, with the given environment.
run_tests() {
    under_virtual_display env "${@:2}" ctest --test-dir "$1" --output-on-failure --timeout 600
}

build_tests "$root/build/test"
run_tests "$root/build/test"

build_tests "$root/build/asan" -DMAPOWNIK_SANITIZE=ON
sanitizer_environment=(
    "ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:verify_asan_link_order=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    # Every kill restarts the program, which takes twice as long in this build.
    "MAPOWNIK_KILLS=50"
)
# Mesa loads its OpenGL driver with dlopen and unloads it before LeakSanitizer looks at the heap at exit;
# the driver's globals then no longer point at its blocks, which LeakSanitizer would report as leaks
# (with unnamed frames, so no suppression could single them out). Preloading keeps the driver mapped to
# the end; nothing else needs suppressing.
gl_driver="$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1 || true)"
[[ -n "$gl_driver" ]] && sanitizer_environment+=("LD_PRELOAD=$gl_driver")
run_tests "$root/build/asan" "${sanitizer_environment[@]}"

"$root/scripts/fuzz.sh" 20

"$root/scripts/test-package.sh"
