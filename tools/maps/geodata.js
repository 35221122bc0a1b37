// Reads the GeoJSON layers exported from Natural Earth by build.sh.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { geoArea, geoCentroid, geoContains } from 'd3-geo';
import { topology } from 'topojson-server';
import { merge } from 'topojson-client';

// d3-geo reads a ring's orientation on the sphere: a polygon whose rings run the
// other way would cover the whole globe except itself.
function rewindPolygon(rings) {
  if (geoArea({ type: 'Polygon', coordinates: rings }) > 2 * Math.PI) {
    rings.forEach((ring) => ring.reverse());
  }
}

function rewind(geometry) {
  if (geometry.type === 'Polygon') rewindPolygon(geometry.coordinates);
  if (geometry.type === 'MultiPolygon') geometry.coordinates.forEach(rewindPolygon);
}

export function loadLayer(cacheDir, name) {
  const collection = JSON.parse(readFileSync(join(cacheDir, `${name}.geojson`), 'utf8'));
  const features = collection.features.filter((feature) => feature.geometry);
  features.forEach((feature) => rewind(feature.geometry));
  return features;
}

// Natural Earth files Crimea and Sevastopol (FIPS UP11 and UP20) under Russia; Poland and
// the UN recognise them as Ukraine's. Their admin-1 shapes are moved to Ukraine, their land is
// taken out of Russia's outline and joined to Ukraine's, so no border runs across the Perekop.
const UKRAINIAN_FIPS = ['UP11', 'UP20'];
const isHeldUkrainianLand = (feature) => UKRAINIAN_FIPS.includes(feature.properties.fips);

export function loadAdmin1(cacheDir) {
  const admin1 = loadLayer(cacheDir, 'admin1');
  admin1.filter(isHeldUkrainianLand).forEach((feature) => { feature.properties.adm0_a3 = 'UKR'; });
  return admin1;
}

// The union of features that share borders: their common edges dissolve.
function union(features) {
  const shapes = topology(Object.fromEntries(features.map((feature, i) => [i, feature])));
  const geometry = merge(shapes, Object.values(shapes.objects));
  rewind(geometry);
  return geometry;
}

function withoutPolygons(geometry, isLeftOut) {
  const polygons = geometry.type === 'Polygon' ? [geometry.coordinates] : geometry.coordinates;
  return {
    type: 'MultiPolygon',
    coordinates: polygons.filter((rings) => !isLeftOut({ type: 'Polygon', coordinates: rings })),
  };
}

export function loadCountries(cacheDir, admin1) {
  const held = admin1.filter(isHeldUkrainianLand);
  const isHeld = (polygon) => held.some((feature) => geoContains(feature, geoCentroid(polygon)));
  return loadLayer(cacheDir, 'countries').map((country) => {
    const code = country.properties.iso_a2;
    if (code === 'RU') return { ...country, geometry: withoutPolygons(country.geometry, isHeld) };
    if (code === 'UA') return { ...country, geometry: union([country, ...held]) };
    return country;
  });
}
