#!/usr/bin/env bash
# Builds the Debian package from the files of this checkout and leaves it as
# build/package/mapownik_<version>_<architecture>.deb. Installs the build dependencies that are missing
# (through sudo when not root). The build runs on a copy of the files, in build/package/work, so the
# checkout gains no build products.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build/package"
work="$out/work"
version="$(cat "$root/VERSION")"
source_copy="$work/mapownik-$version"

sudo=""
[[ "$(id -u)" -ne 0 ]] && sudo="sudo"
apt_get() {
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 -y -qq --no-install-recommends "$@"
}

# The tracked files and new ones not ignored by git, as they are in the checkout (changes included).
rm -rf "$work"
mkdir -p "$source_copy"
(cd "$root" && git ls-files -z --cached --others --exclude-standard \
    | tar --null --files-from=- --ignore-failed-read --create --file=-) \
    | tar --extract --file=- --directory="$source_copy"

if ! command -v dpkg-checkbuilddeps >/dev/null || ! (cd "$source_copy" && dpkg-checkbuilddeps 2>/dev/null); then
    echo "Installing the build dependencies"
    apt_get update
    apt_get install build-essential dpkg-dev
    apt_get build-dep "$source_copy"
fi

log="$out/dpkg-buildpackage.log"
echo "Building the package (log: $log)"
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
if ! (cd "$source_copy" && dpkg-buildpackage --build=binary --no-sign) >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "The package build failed; the whole log is $log" >&2
    exit 1
fi

rm -f "$out"/mapownik_*.deb
mv "$work"/mapownik_"$version"_*.deb "$out/"
ls "$out"/mapownik_"$version"_*.deb
