// Builds a map's projection, fitted to its image: the whole globe, or a set of
// places that must all be in view.
import { geoDistance } from 'd3-geo';

const MARGIN = 12;
const OUTSIDE = 10;
export const EARTH_RADIUS_KM = 6371;

export function fittedProjection(map) {
  const frame = map.frame === 'sphere' ? { type: 'Sphere' } : { type: 'MultiPoint', coordinates: map.frame };
  const projection = map.projection().fitExtent([[MARGIN, MARGIN], [map.width - MARGIN, map.height - MARGIN]], frame);
  // A composite projection (the USA's) clips each of its parts to its own box.
  if (!projection.clipExtent) return projection;
  return projection.clipExtent([[-OUTSIDE, -OUTSIDE], [map.width + OUTSIDE, map.height + OUTSIDE]]);
}

// The width of the pixel at (x, y), in kilometres.
export function pixelKm(projection, x, y) {
  const here = projection.invert([x + 0.5, y + 0.5]);
  const next = projection.invert([x + 1.5, y + 0.5]);
  return here && next ? geoDistance(here, next) * EARTH_RADIUS_KM : Infinity;
}
