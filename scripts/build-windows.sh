#!/usr/bin/env bash
# Cross-builds Mapownik for 64-bit Windows on Debian: installs the MinGW-w64 compilers and Wine, builds
# FreeType, SFML 2.5.1 and GoogleTest for Windows from Debian's source packages (cached outside the
# clone, rebuilt only when the steps that build them, the toolchain file, the compilers or the package
# versions change), then Mapownik itself, and packs build/windows/mapownik-windows.zip (mapownik.exe and
# Files/) and the setup program build/windows/mapownik-setup.exe (NSIS). Each step reports its time.
#
# Sourced by scripts/test-windows.sh for its functions; run directly it builds the zip.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
windows_build="$root/build/windows"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/mapownik"
private_apt="$cache/apt"
apt_get=(apt-get -o DPkg::Lock::Timeout=900)
source_packages=(freetype libsfml googletest)
tool_packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64
               nsis dpkg-dev xz-utils cmake make zip unzip python3 xvfb xauth xdotool x11-utils imagemagick locales)
jobs=2
source "$root/scripts/test-build.sh"

install_tools() {
    local missing=()
    for package in "${tool_packages[@]}"; do
        dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]} == 0)) && return
    local sudo=()
    [[ "$(id -u)" -ne 0 ]] && sudo=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${sudo[@]}" "${apt_get[@]}" update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${apt_get[@]}" install -y -q --no-install-recommends "${missing[@]}"
}

# The Debian mirror this machine installs from, for the private source list.
debian_mirror() {
    local mirror
    mirror="$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '
        /^URIs:/ { uris = $2 }
        /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == "bookworm") { print uris; exit } }')"
    [[ -z "$mirror" ]] && mirror="$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | awk '
        $1 == "deb" { for (i = 2; i <= NF; i++) if ($i == "bookworm" && $(i-1) !~ /^\[/) { print $(i-1); exit } }')"
    echo "${mirror:-http://deb.debian.org/debian}"
}

# apt_private <apt command> <arguments...>: an apt command that reads only the private source list
# under the cache folder and keeps its indexes there, so the machine's apt set-up stays untouched.
apt_private() {
    "$1" -o Dir::Etc::SourceList="$private_apt/sources.list" -o Dir::Etc::SourceParts="$private_apt/sources.list.d" \
        -o Dir::State::Lists="$private_apt/lists" -o Dir::Cache="$private_apt/cache" \
        -o APT::Sandbox::User=root -q "${@:2}"
}

update_private_sources() {
    mkdir -p "$private_apt/sources.list.d" "$private_apt/lists/partial" "$private_apt/cache/archives/partial"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $(debian_mirror) bookworm main" \
        >"$private_apt/sources.list"
    apt_private apt-get update >/dev/null
}

source_version() {
    apt_private apt-cache showsrc --only-source "$1" | awk '/^Version:/ { print $2 }' | sort -V | tail -n 1
}

# The cache key of the dependency build: everything that can change what it produces (the functions
# that build it, not the rest of this script).
dependencies_key() {
    {
        declare -f build_dependencies cmake_install
        cat "$toolchain"
        x86_64-w64-mingw32-g++-posix --version | head -n 1
        for package in "${source_packages[@]}"; do echo "$package $(source_version "$package")"; done
    } | sha256sum | cut -c1-16
}

# cmake_install <source> <build> [options...]: configures, builds and installs one dependency into $prefix.
# Its output goes to <build>.log, printed only when a step fails.
cmake_install() {
    local log="$2.log"
    if ! { nice -n 10 cmake -S "$1" -B "$2" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
               -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "${@:3}" &&
           nice -n 10 cmake --build "$2" -j"$jobs" && cmake --install "$2"; } >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        return 1
    fi
}

build_dependencies() {
    local work="$1"
    rm -rf "$work" && mkdir -p "$work/src" "$work/prefix"
    prefix="$work/prefix"
    export MAPOWNIK_WINDOWS_DEPS="$prefix"
    (cd "$work/src" && for package in "${source_packages[@]}"; do
        apt_private apt-get source "$package=$(source_version "$package")" >/dev/null
    done)
    cmake_install "$(ls -d "$work"/src/freetype-*/ | head -n 1)" "$work/build-freetype" \
        -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    # Debian's SFML sources come without the prebuilt libraries of extlibs/, so SFML looks for its
    # dependencies as installed packages: here FreeType built above.
    cmake_install "$(ls -d "$work"/src/libsfml-*/ | head -n 1)" "$work/build-sfml" \
        -DSFML_USE_SYSTEM_DEPS=ON -DSFML_BUILD_AUDIO=OFF -DSFML_BUILD_NETWORK=OFF -DSFML_BUILD_EXAMPLES=OFF \
        -DSFML_BUILD_DOC=OFF
    # SFML's package configuration asks the linker for "OpenGL32", MinGW's library is libopengl32.a, and
    # Linux file names are case-sensitive: a link of that name beside SFML (build_mapownik_windows puts
    # this folder on the linker's path).
    ln -sf /usr/x86_64-w64-mingw32/lib/libopengl32.a "$prefix/lib/libOpenGL32.a"
    cmake_install "$(ls -d "$work"/src/googletest-*/ | head -n 1)" "$work/build-googletest" -DBUILD_GMOCK=OFF
}

remove_old_dependency_builds() {
    local old
    for old in "$cache"/windows-deps-*; do
        [[ "$old" == */windows-deps-building ]] || rm -rf "$old"
    done
}

# Sets $dependencies to the installed Windows dependencies, building them when the cache has none
# for the current inputs.
prepare_dependencies() {
    timed "private source list update" update_private_sources
    local key
    key="$(dependencies_key)"
    dependencies="$cache/windows-deps-$key/prefix"
    if [[ -f "$cache/windows-deps-$key/complete" ]]; then
        echo "== Windows dependencies: cached ($key)" >&2
    else
        timed "Windows dependencies build (FreeType, SFML, GoogleTest)" build_dependencies "$cache/windows-deps-building"
        remove_old_dependency_builds
        mv "$cache/windows-deps-building" "$cache/windows-deps-$key"
        touch "$cache/windows-deps-$key/complete"
    fi
    export MAPOWNIK_WINDOWS_DEPS="$dependencies"
}

# build_mapownik_windows [targets...]: configures the Windows build tree and builds the targets.
build_mapownik_windows() {
    # -L: the folder that holds the libOpenGL32.a SFML asks for.
    nice -n 10 cmake -S "$root" -B "$windows_build/cmake" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DSFML_STATIC_LIBRARIES=TRUE \
        -DCMAKE_EXE_LINKER_FLAGS="-L$MAPOWNIK_WINDOWS_DEPS/lib" >/dev/null
    nice -n 10 cmake --build "$windows_build/cmake" -j"$jobs" ${1:+--target "$@"}
}

# Fails unless the executable imports nothing but DLLs that every Windows has.
check_only_system_dlls() {
    local imports unexpected
    imports="$(x86_64-w64-mingw32-objdump -p "$1" | awk '/DLL Name:/ { print $3 }')"
    unexpected="$(grep -viE '^(advapi32|comdlg32|gdi32|kernel32|msvcrt|opengl32|user32|winmm|shell32|ole32)\.dll$' \
        <<<"$imports" || true)"
    if [[ -n "$unexpected" ]]; then
        echo "mapownik.exe needs DLLs that Windows does not have: $unexpected" >&2
        return 1
    fi
    echo "== mapownik.exe imports: $(tr '\n' ' ' <<<"$imports")" >&2
}

package_zip() {
    local staging="$windows_build/package"
    rm -rf "$staging" "$windows_build/mapownik-windows.zip"
    mkdir -p "$staging"
    cp "$windows_build/cmake/mapownik.exe" "$staging/"
    cp -r "$root/Files" "$staging/"
    (cd "$staging" && zip -qr "$windows_build/mapownik-windows.zip" mapownik.exe Files)
    echo "== $windows_build/mapownik-windows.zip" >&2
}

# The setup program (windows/mapownik.nsi) with the same program and library as the zip.
package_setup() {
    local setup="$windows_build/mapownik-setup.exe"
    rm -f "$setup"
    makensis -V2 -DVERSION="$(head -n 1 "$root/VERSION")" -DPROGRAM="$windows_build/cmake/mapownik.exe" \
        -DBUNDLED="$root/Files" -DICON="$windows_build/cmake/windows/mapownik.ico" -DOUTFILE="$setup" \
        "$root/windows/mapownik.nsi"
    echo "== $setup" >&2
}

build_windows_packages() {
    timed "tool installation" install_tools
    prepare_dependencies
    timed "Mapownik build for Windows" build_mapownik_windows mapownik
    check_only_system_dlls "$windows_build/cmake/mapownik.exe"
    package_zip
    timed "setup program" package_setup
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
    build_windows_packages
fi
