# Shared by the build and test scripts (sourced): timing a step, building a test tree and running tests
# under a virtual X server.

# timed <label> <command...>: runs the command and reports how long it took.
timed() {
    local label="$1" start=$SECONDS status=0
    "${@:2}" || status=$?
    echo "== $label: $((SECONDS - start)) s" >&2
    return "$status"
}

# build_tests <folder> [cmake options...]
build_tests() {
    cmake -S "$root" -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAPOWNIK_WARNINGS_AS_ERRORS=ON "${@:2}" >/dev/null
    cmake --build "$1" -j"$(nproc)"
}

# under_virtual_display <command...>: runs the command with its own X server.
# -noreset: by default the X server resets when its last client leaves, and a program started during the
# reset cannot open the display. Every test is a program of its own and may be the only client.
under_virtual_display() {
    xvfb-run --auto-servernum --server-args="-screen 0 2560x1600x24 -nolisten tcp -noreset" "$@"
}
