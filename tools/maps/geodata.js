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
