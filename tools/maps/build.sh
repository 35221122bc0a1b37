#!/bin/sh
# Rebuilds the starter map library in Files/ (images, points files, catalogue).
# Needs apt-get and npm; everything downloaded lands in tools/maps/.cache/.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
cache="$here/.cache"
qgis_version=3.22.16+dfsg-1
gpkg="$cache/qgis/usr/share/qgis/resources/data/world_map.gpkg"

install_tools() {
    if ! command -v ogr2ogr >/dev/null || ! command -v rsvg-convert >/dev/null; then
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y gdal-bin librsvg2-bin
    fi
}

fetch_natural_earth() {
    [ -f "$gpkg" ] && return
    mkdir -p "$cache"
    (cd "$cache" && apt-get download "qgis-common=$qgis_version")
    dpkg-deb -x "$cache/qgis-common_${qgis_version}_all.deb" "$cache/qgis"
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
export_layer admin1 states_provinces -select adm0_a3,name,fips,gn_name
(cd "$here" && npm ci --no-audit --no-fund)
node "$here/generate.js" "$cache" "$here/../../Files"
