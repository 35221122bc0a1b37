// Builds a map's projection, fitted to its image: the whole globe, or a set of
// places that must all be in view.
import { geoDistance, geoProjection } from 'd3-geo';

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

const RADIANS = Math.PI / 180;

// A raw projection that draws one box of the globe elsewhere, as an atlas moves the Canary Islands
// beside the Iberian Peninsula: a point in `box`, [[west, south], [east, north]] in degrees, is
// moved by `shift`, [east, north] in degrees, before `raw` projects it. `meridian` is the central
// meridian the projection is rotated to. The box must hold no land but the moved one, and the
// place it moves to none either.
function rawWithMovedBox(raw, meridian, [[west, south], [east, north]], [shiftEast, shiftNorth]) {
  const isIn = (lon, lat, [dLon, dLat]) => lon >= west + dLon && lon <= east + dLon
    && lat >= south + dLat && lat <= north + dLat;
  const moved = (lambda, phi) => {
    const lon = lambda / RADIANS + meridian;
    const lat = phi / RADIANS;
    return isIn(lon, lat, [0, 0]) ? raw(lambda + shiftEast * RADIANS, phi + shiftNorth * RADIANS) : raw(lambda, phi);
  };
  moved.invert = (x, y) => {
    const [lambda, phi] = raw.invert(x, y);
    const isMoved = isIn(lambda / RADIANS + meridian, phi / RADIANS, [shiftEast, shiftNorth]);
    return isMoved ? [lambda - shiftEast * RADIANS, phi - shiftNorth * RADIANS] : [lambda, phi];
  };
  return moved;
}

export const projectionWithMovedBox = (raw, meridian, box, shift) => geoProjection(
  rawWithMovedBox(raw, meridian, box, shift),
).rotate([-meridian, 0]);
