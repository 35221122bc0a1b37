// Checks each point against a flat-colour picture of the regions and moves a
// point that fell just off its region's coast onto its land.
import { pixelAt } from './raster.js';

const NUDGE_RADIUS = 8;
const NO_REGION = -1;

export const regionColour = (index) => `#${(index + 1).toString(16).padStart(6, '0')}`;

// A region's index is that of its first feature: a region may have several.
export function regionIndexOf(map, regions, key, name = key) {
  const index = regions.findIndex((region) => map.regions.key(region) === key);
  if (index < 0) throw new Error(`${map.name}: no region ${key} for ${name}`);
  return index;
}

export function regionIndexAt(image, x, y) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return NO_REGION;
  const [r, g, b] = pixelAt(image, x, y);
  return ((r << 16) | (g << 8) | b) - 1;
}

// Inland: the pixel and its eight neighbours all belong to the region, so the
// marker's centre sits visibly on the land.
function isInland(image, x, y, region) {
  for (let dy = -1; dy <= 1; dy += 1) {
    for (let dx = -1; dx <= 1; dx += 1) {
      if (regionIndexAt(image, x + dx, y + dy) !== region) return false;
    }
  }
  return true;
}

const isOnRegion = (image, x, y, region) => regionIndexAt(image, x, y) === region;

const drawnRegions = new WeakMap();

// Whether any pixel of the picture belongs to the region (a microstate may be smaller than one).
export function isDrawn(image, region) {
  if (!drawnRegions.has(image)) {
    const regions = new Set();
    for (let y = 0; y < image.height; y += 1) {
      for (let x = 0; x < image.width; x += 1) regions.add(regionIndexAt(image, x, y));
    }
    drawnRegions.set(image, regions);
  }
  return drawnRegions.get(image).has(region);
}

function nearestWhere(image, point, accepts, radius) {
  let best = null;
  for (let dy = -radius; dy <= radius; dy += 1) {
    for (let dx = -radius; dx <= radius; dx += 1) {
      const distance2 = dx * dx + dy * dy;
      const closer = !best || distance2 < best.distance2;
      if (closer && distance2 <= radius ** 2 && accepts(image, point.x + dx, point.y + dy, point.region)) {
        best = { x: point.x + dx, y: point.y + dy, distance2 };
      }
    }
  }
  return best;
}

// point: { x, y, region } with x, y the pixel under the projected position; radius: how far, in
// pixels, the point may be moved onto its region.
// Returns the point with its final position and how it was placed.
export function checkRegion(image, point, radius = NUDGE_RADIUS) {
  if (isOnRegion(image, point.x, point.y, point.region)) return { ...point, placement: 'on' };
  // A country too small to have an inland pixel still gets its point on its land.
  const inland = nearestWhere(image, point, isInland, radius) || nearestWhere(image, point, isOnRegion, radius);
  // A city of a country smaller than a pixel, or on an island that is (Male, Tarawa), keeps
  // the pixel under it.
  const onUndrawnLand = !isDrawn(image, point.region) || regionIndexAt(image, point.x, point.y) === NO_REGION;
  if (!inland) return { ...point, placement: onUndrawnLand ? 'undrawn' : 'off' };
  return {
    ...point, x: inland.x, y: inland.y, placement: 'nudged', shift: Math.sqrt(inland.distance2),
  };
}
