#!/bin/sh
# Rebuilds the starter map library in Files/ (images, points files, catalogue).
# Needs apt-get and npm; everything downloaded lands in tools/maps/.cache/.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
cache="$here/.cache"
qgis_version=3.22.16+dfsg-1
gpkg="$cache/qgis/usr/share/qgis/resources/data/world_map.gpkg"
gshhg_version=2.3.7-6
gshhg="$cache/gshhg/usr/share/gmt-gshhg"
dcw_version=2.1.1-1
dcw="$cache/dcw/usr/share/gmt-dcw"
cartopy_version=0.21.1+dfsg-1

install_tools() {
    if ! command -v ogr2ogr >/dev/null || ! command -v rsvg-convert >/dev/null || ! command -v gmt >/dev/null; then
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends gdal-bin librsvg2-bin gmt
    fi
}

# unpack_package NAME VERSION FOLDER: the pinned Debian package, downloaded and unpacked into
# $cache/FOLDER without installing it.
unpack_package() {
    [ -d "$cache/$3" ] && return
    mkdir -p "$cache"
    (cd "$cache" && apt-get download "$1=$2")
    dpkg-deb -x "$cache/$1_$2_all.deb" "$cache/$3"
}

fetch_natural_earth() {
    [ -f "$gpkg" ] && return
    unpack_package qgis-common "$qgis_version" qgis
}

# GSHHG's lakes (level 2) and the islands in them (level 3) of at least 100 km², at its
# intermediate resolution, from the pinned data package rather than the one GMT may have installed.
fetch_lakes() {
    out="$cache/lakes.txt"
    [ -f "$out" ] && return
    unpack_package gmt-gshhg-low "$gshhg_version" gshhg
    gmt coast -R-180/180/-90/90 -Di -A100/2/3 -M -W --DIR_GSHHG="$gshhg" --GMT_HISTORY=false >"$out.part"
    mv "$out.part" "$out"
}

# The lakes of at least 10 km², for the maps of lakes (the other maps keep to those of 100 km²).
fetch_small_lakes() {
    out="$cache/lakes10.txt"
    [ -f "$out" ] && return
    gmt coast -R-180/180/-90/90 -Di -A10/2/3 -M -W --DIR_GSHHG="$gshhg" --GMT_HISTORY=false >"$out.part"
    mv "$out.part" "$out"
}

# GSHHG's rivers (WDBII), every class, at intermediate resolution.
fetch_rivers() {
    out="$cache/rivers.txt"
    [ -f "$out" ] && return
    gmt coast -R-180/180/-90/90 -Di -Ir -M --DIR_GSHHG="$gshhg" --GMT_HISTORY=false >"$out.part"
    mv "$out.part" "$out"
}

# The Vatican's outline, which Natural Earth's GeoPackage lacks, from the Digital Chart of the
# World as GMT packages it.
fetch_vatican() {
    out="$cache/vatican.txt"
    [ -f "$out" ] && return
    unpack_package gmt-dcw "$dcw_version" dcw
    gmt coast -EVA -M --DIR_DCW="$dcw" --GMT_HISTORY=false >"$out.part"
    mv "$out.part" "$out"
}

# The land of the coast map: GSHHG's high-resolution shorelines rasterised to cells of 0.0005 deg
# (some 55 m), 1 for land and 0 for sea and lakes, as bytes from the north-west corner (coast.js).
fetch_coast() {
    out="$cache/coast.bin"
    [ -f "$out" ] && return
    high="$cache/gshhg-high/usr/share/gmt-gshhg"
    unpack_package gmt-gshhg-high "$gshhg_version" gshhg-high
    gmt grdlandmask -R14/20/53.4/55.1 -I0.0005 -r -Dh -N0/1/0/1/0 -G"$cache/coast.nc" --DIR_GSHHG="$high" --GMT_HISTORY=false
    gmt grd2xyz "$cache/coast.nc" -ZTLc --GMT_HISTORY=false >"$out.part"
    mv "$out.part" "$out"
}

# Natural Earth I's shaded relief (720 x 360), as cartopy's data package ships it.
fetch_relief() {
    out="$cache/relief.png"
    [ -f "$out" ] && return
    unpack_package python-cartopy-data "$cartopy_version" cartopy
    cp "$cache/cartopy/usr/share/cartopy/data/raster/natural_earth/50-natural-earth-1-downsampled.png" "$out.part"
    mv "$out.part" "$out"
}

export_layer() {
    out="$cache/$1.geojson"
    [ -f "$out" ] && return
    shift
    ogr2ogr -f GeoJSON "$out.part" "$gpkg" "$@"
    mv "$out.part" "$out"
}

install_tools
fetch_natural_earth
export_layer countries countries -select iso_a2,NAME
export_layer admin1 states_provinces -select adm0_a3,name,fips,gn_name,gu_a3
fetch_lakes
fetch_small_lakes
fetch_rivers
fetch_vatican
fetch_coast
fetch_relief
(cd "$here" && npm ci --no-audit --no-fund)
node "$here/generate.js" "$cache" "$here/../../Files"
# Every map as shipped now, so users' unedited copies of an older version are brought up to it.
node "$here/record-versions.js" "$here/../../Files"
