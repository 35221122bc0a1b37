#!/usr/bin/env bash
# Installs what is missing, builds Mapownik in release mode and starts it in the user's data directory:
# a copy of the bundled Files/ the first time, later given the bundled maps it has never had.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

data="${XDG_DATA_HOME:-$HOME/.local/share}/mapownik"
# Exit code 3: the library is usable, but some new bundled maps could not be added this time.
"$build/mapownik-prepare-library" "$root/Files" "$data" || [[ $? -eq 3 ]]
cd "$data"
exec "$build/mapownik"
