#!/usr/bin/env bash
# Builds the Debian package and checks it: the menu entry and the AppStream metainfo validate, lintian
# reports no error or warning (the accepted ones are overridden in debian/mapownik.lintian-overrides, each
# with its reason), the metainfo's release is the changelog's, and the installed package starts on the
# bundled maps for a new user and leaves the user's library when removed (tests/e2e/installed_package.py).
# It installs and removes the package, so it needs root or sudo. scripts/test.sh runs it last.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/test-build.sh"

"$root/scripts/package.sh"
package_file="$(ls "$root"/build/package/mapownik_*.deb)"

unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$package_file" "$unpacked"
metainfo="$(ls "$unpacked"/usr/share/metainfo/*.metainfo.xml)"

echo "desktop-file-validate"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
echo "appstreamcli validate --no-net"
appstreamcli validate --no-net --pedantic "$metainfo"

changelog_release="$(cd "$root" && dpkg-parsechangelog --show-field Version) $(date --utc --date="$(cd "$root" && dpkg-parsechangelog --show-field Date)" +%F)"
metainfo_release="$(sed -n 's|.*<release version="\([^"]*\)" date="\([^"]*\)".*|\1 \2|p' "$metainfo")"
if [[ "$metainfo_release" != "$changelog_release" ]]; then
    echo "The metainfo's release is '$metainfo_release', debian/changelog's is '$changelog_release'" >&2
    exit 1
fi

echo "lintian"
lintian --fail-on error,warning --display-info "$package_file"

cd "$root/tests/e2e"
MAPOWNIK_DEB="$package_file" MAPOWNIK_SOURCE_DIR="$root" PYTHONDONTWRITEBYTECODE=1 \
    under_virtual_display python3 -m unittest -v installed_package
