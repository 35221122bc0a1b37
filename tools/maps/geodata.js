// Reads the GeoJSON layers exported from Natural Earth by build.sh.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { geoArea } from 'd3-geo';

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
// the UN recognise them as Ukraine's. Their admin-1 shapes are moved to Ukraine and drawn
// over Russia's outline as part of Ukraine.
const UKRAINIAN_FIPS = ['UP11', 'UP20'];
const isHeldUkrainianLand = (feature) => UKRAINIAN_FIPS.includes(feature.properties.fips);

export function loadAdmin1(cacheDir) {
  const admin1 = loadLayer(cacheDir, 'admin1');
  admin1.filter(isHeldUkrainianLand).forEach((feature) => { feature.properties.adm0_a3 = 'UKR'; });
  return admin1;
}

export function loadCountries(cacheDir, admin1) {
  const ukrainianParts = admin1.filter(isHeldUkrainianLand)
    .map((feature) => ({ ...feature, properties: { iso_a2: 'UA' } }));
  return [...loadLayer(cacheDir, 'countries'), ...ukrainianParts];
}
