#!/usr/bin/env bash
# Installs what is missing, builds Mapownik in release mode and starts it in the user's data directory
# (copied from the bundled Files/ the first time only).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

data="${XDG_DATA_HOME:-$HOME/.local/share}/mapownik"
if [[ ! -d "$data/Files" ]]; then
    mkdir -p "$data"
    cp -r "$root/Files" "$data/"
    echo "Your maps and settings live in $data/Files"
fi
cd "$data"
exec "$build/mapownik"
