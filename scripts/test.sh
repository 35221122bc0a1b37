#!/usr/bin/env bash
# Installs what is missing, builds Mapownik with its tests and runs every test: the unit tests and the
# end-to-end scenarios under a virtual X server, once in a normal build and once in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, then every fuzz target for a short while, and last
# builds the Debian package and checks it (scripts/test-package.sh), then the Windows build with its tests
# under Wine (scripts/test-windows.sh).
# A failing test's output is printed; any sanitizer report fails the run. Each phase reports its time as
# it ends, and the run ends with all of them (docs/testing.md).
#
# usage: scripts/test.sh [phase...]   phases: normal asan fuzz package windows (all of them by default)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
all_phases=(normal asan fuzz package windows)
phases=("$@")
[[ $# -gt 0 ]] || phases=("${all_phases[@]}")
for phase in "${phases[@]}"; do
    if [[ " ${all_phases[*]} " != *" $phase "* ]]; then
        echo "usage: scripts/test.sh [phase...]   phases: ${all_phases[*]}" >&2
        exit 2
    fi
done

source "$root/scripts/test-build.sh"

started=$SECONDS
phase_times=()
# phase <label> <command...>: one timed phase of the run, kept for the summary at the end.
phase() {
    local start=$SECONDS status=0
    timed "$@" || status=$?
    phase_times+=("$(printf '%-28s %5d s' "$1" $((SECONDS - start)))")
    return "$status"
}
summary() {
    echo "== phase times" >&2
    printf '   %s\n' "${phase_times[@]}" >&2
    echo "== whole run: $((SECONDS - started)) s" >&2
}
trap summary EXIT

# run_tests <folder> [VARIABLE=value...]: every test of the build, with the given environment. The tests
# that need the display take turns on it; the others run beside them.
run_tests() {
    under_virtual_display env "${@:2}" ctest --test-dir "$1" --output-on-failure --timeout 600 -j"$(nproc)"
}

normal_phase() {
    phase "normal build" build_tests "$root/build/test"
    phase "normal build's tests" run_tests "$root/build/test"
}

asan_phase() {
    phase "sanitizer build" build_tests "$root/build/asan" -DMAPOWNIK_SANITIZE=ON
    local sanitizer_environment=(
        "ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:verify_asan_link_order=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        # Every kill restarts the program, which takes twice as long in this build.
        "MAPOWNIK_KILLS=50"
    )
    # Mesa loads its OpenGL driver with dlopen and unloads it before LeakSanitizer looks at the heap at
    # exit; the driver's globals then no longer point at its blocks, which LeakSanitizer would report as
    # leaks (with unnamed frames, so no suppression could single them out). Preloading keeps the driver
    # mapped to the end; nothing else needs suppressing.
    local gl_driver
    gl_driver="$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1 || true)"
    [[ -n "$gl_driver" ]] && sanitizer_environment+=("LD_PRELOAD=$gl_driver")
    phase "sanitizer build's tests" run_tests "$root/build/asan" "${sanitizer_environment[@]}"
}

fuzz_phase() { phase "fuzzing" "$root/scripts/fuzz.sh" 20; }
package_phase() { phase "package" "$root/scripts/test-package.sh"; }
windows_phase() { phase "Windows build and tests" "$root/scripts/test-windows.sh"; }

phase "installing what is missing" "$root/scripts/install-deps.sh" --test
for chosen in "${phases[@]}"; do
    "${chosen}_phase"
done
