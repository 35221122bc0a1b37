#!/usr/bin/env bash
# Installs the Debian packages Mapownik needs that are missing: to build and run it, and with --test
# also what the tests need (a virtual X server, xdotool, ImageMagick, clang for the fuzzers, the checkers of
# the Debian package).
set -euo pipefail

packages=(cmake g++ make pkg-config libsfml-dev libx11-dev libpng-dev zenity)
if [[ "${1:-}" == "--test" ]]; then
    packages+=(libgtest-dev python3 xvfb xauth xdotool x11-utils imagemagick clang libclang-rt-14-dev
              desktop-file-utils appstream lintian)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ "$(id -u)" -ne 0 ]] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
