// Physical maps, drawn as a school atlas draws them: blue water, rivers as blue lines as wide as
// they are important, plain land without country borders, no names. Their points are continents
// (regions merged from countries), waters (positions from a table, checked to lie on open sea),
// rivers and lakes (found in the data beside a city the table names).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  geoArea, geoContains, geoDistance, geoPath,
} from 'd3-geo';
import { union } from './geodata.js';
import { typable } from './names.js';
import { cityOf } from './points.js';
import { pixelAt } from './raster.js';
import { coastImageElement } from './coast.js';
import { EARTH_RADIUS_KM, pixelKm } from './projection.js';
import { inlandPoints } from './inland.js';
import { MIN_DISTANCE } from './rules.js';
import {
  STYLE, background, document, pathElement, waterElement,
} from './svg.js';

// GSHHG's river classes, as GMT's coast dumps them: 0 river-lakes, 1 permanent major rivers,
// 2 additional major rivers, 3 additional rivers, 4 minor rivers.
export function loadRivers(cacheDir) {
  const byLevel = new Map();
  let line = null;
  for (const row of readFileSync(join(cacheDir, 'rivers.txt'), 'utf8').split('\n')) {
    if (row.startsWith('>')) {
      const level = Number(row.match(/Level (\d+)/)[1]);
      if (!byLevel.has(level)) byLevel.set(level, []);
      line = [];
      byLevel.get(level).push(line);
    } else if (row.trim()) {
      line.push(row.split('\t').map(Number));
    }
  }
  return [...byLevel].sort(([a], [b]) => a - b)
    .map(([level, lines]) => ({ level, shape: { type: 'MultiLineString', coordinates: lines.filter((l) => l.length > 1) } }));
}

// Stroke width of each river class drawn: the river-lakes and major rivers widest.
const RIVER_WIDTHS = [1.6, 1.6, 1.1, 0.8, 0.6];

// A map without riverLevels (the continents') draws no rivers, so that no point looks like a river's.
const riversDrawn = (map, rivers) => rivers.filter((r) => r.level <= (map.riverLevels ?? -1));

function riverElements(map, path, rivers, colour) {
  return riversDrawn(map, rivers).map(({ level, shape }) => pathElement(path(shape), {
    fill: 'none', stroke: colour, 'stroke-width': RIVER_WIDTHS[level], 'stroke-linejoin': 'round', 'stroke-linecap': 'round',
  }));
}

// For a map whose points are all waters, rivers or lakes: no region gets a point.
export const NO_REGION_POINTS = { kind: 'regions', places: () => [], leftOut: [] };

// One region per continent: the union of its countries' land, named in Polish.
export function continentsOf(table) {
  return {
    label: 'continents',
    // A continent's point goes on its largest part, as a division's does.
    divisions: true,
    select: (layers) => table.map(([name, codes]) => ({
      type: 'Feature',
      properties: { name: typable(name) },
      geometry: union(layers.countries.filter((country) => codes.includes(country.properties.iso_a2))),
    })),
    key: (feature) => feature.properties.name,
  };
}

// The shaded relief (relief.js' reliefPng) over the land, clipped to the land's outline.
function reliefElements(path, countries, png) {
  const outline = countries.map((country) => pathElement(path(country), {})).join('');
  return [
    `<defs><clipPath id="land">${outline}</clipPath></defs>`,
    `<image width="100%" height="100%" clip-path="url(#land)" href="data:image/png;base64,${png.toString('base64')}"/>`,
  ];
}

// Sea, the land in one plain colour (Antarctica's ice apart) or, on a map with `relief`, shaded by
// height (reliefPng: the relief in the map's projection), the lakes, then the rivers of the
// classes the map asks for (map.riverLevels), thinner for the less important.
// On a map with `coast`, the land is the coast's picture (images.coast: coast.js' coastPng).
export function physicalSvg(map, projection, countries, water, rivers, images) {
  const path = geoPath(projection).digits(2);
  const body = background(map, path);
  if (map.coast) body.push(coastImageElement(images.coast));
  for (const country of map.coast ? [] : countries) {
    const colour = country.properties.iso_a2 === 'AQ' ? STYLE.ice : STYLE.physicalLand;
    // Outlined in its own colour, so that the smoothing leaves no seam between neighbours.
    body.push(pathElement(path(country), { fill: colour, stroke: colour, 'stroke-width': 0.8 }));
  }
  if (map.relief) body.push(...reliefElements(path, countries, images.relief));
  body.push(waterElement(path, water, STYLE.sea));
  body.push(...riverElements(map, path, rivers, STYLE.river));
  // The country a map of one country is about keeps its outline, thin and grey.
  for (const country of countries.filter((c) => (map.outlined ?? []).includes(c.properties.iso_a2))) {
    body.push(pathElement(path(country), { fill: 'none', stroke: STYLE.border, 'stroke-width': 0.8, 'stroke-dasharray': '4 2' }));
  }
  return document(map, body);
}

const MASK = '#ffffff';
export const isMasked = (mask, x, y) => x >= 0 && y >= 0 && x < mask.width && y < mask.height && pixelAt(mask, x, y)[0] > 127;

// The nearest masked pixel within `radius` of (x, y), or null; ties go to the first in reading order.
export function nearestMasked(mask, x, y, radius) {
  let best = null;
  for (let dy = -radius; dy <= radius; dy += 1) {
    for (let dx = -radius; dx <= radius; dx += 1) {
      const distance = Math.hypot(dx, dy);
      if (distance <= radius && (!best || distance < best.distance) && isMasked(mask, x + dx, y + dy)) {
        best = { x: x + dx, y: y + dy, distance };
      }
    }
  }
  return best;
}

// The rivers as drawn, in white on black and unsmoothed: where a river point may go.
export function riverMaskSvg(map, projection, rivers) {
  const path = geoPath(projection).digits(2);
  const body = [`<rect width="100%" height="100%" fill="#000000"/>`, ...riverElements(map, path, rivers, MASK)];
  return document(map, body, ' shape-rendering="crispEdges"');
}

// Land, lakes and what lies beyond the globe's edge in white on black, unsmoothed, for checking
// that a water point has open sea around it (on a map with `coast`, coastMask: coast.js' sharp
// coastPng in white).
export function landMaskSvg(map, projection, countries, water, coastMask) {
  const path = geoPath(projection).digits(2);
  const body = map.frame === 'sphere'
    ? [`<rect width="100%" height="100%" fill="${MASK}"/>`, pathElement(path({ type: 'Sphere' }), { fill: '#000000' })]
    : [`<rect width="100%" height="100%" fill="#000000"/>`];
  if (map.coast) body.push(coastImageElement(coastMask));
  else countries.forEach((country) => body.push(pathElement(path(country), { fill: MASK })));
  body.push(waterElement(path, water, MASK));
  return document(map, body, ' shape-rendering="crispEdges"');
}

// How far from a city's centre the river through it may run: 5 km, or on a small-scale map
// 2 pixels, as far as the drawn line may stray from the river's true course.
const RIVER_SNAP_KM = 5;
const RIVER_SNAP_PIXELS = 2;
export const riverSnapPixels = (projection, x, y) => Math.max(RIVER_SNAP_PIXELS, Math.floor(RIVER_SNAP_KM / pixelKm(projection, x, y)));

// The points of the map's rivers (map.riverPoints: [name, GeoNames id of a city it flows
// through]): the river pixel nearest to the city, within riverSnapPixels of it.
export function riverPoints(map, projection, riverMask) {
  return (map.riverPoints ?? []).map(([name, cityId]) => {
    const city = cityOf(cityId, name);
    const [px, py] = projection(city.loc.coordinates).map(Math.floor);
    const at = nearestMasked(riverMask, px, py, riverSnapPixels(projection, px, py)) ?? { x: px, y: py };
    return { name: typable(name), x: at.x, y: at.y, river: { city }, placement: 'on' };
  });
}

// Points at [name, latitude, longitude, ...] rows, each at the pixel under its projected position,
// with its position and what `more` takes from the row kept under `key` for the check.
const positionedPoints = (rows, projection, key, more = () => ({})) => (rows ?? []).map((row) => {
  const [name, latitude, longitude] = row;
  const [x, y] = projection([longitude, latitude]);
  return {
    name: typable(name), x: Math.floor(x), y: Math.floor(y), [key]: { latitude, longitude, ...more(row) }, placement: 'on',
  };
});

// The points of the map's waters (map.seaPoints: [name, latitude, longitude]).
export const seaPoints = (map, projection) => positionedPoints(map.seaPoints, projection, 'sea');

// The points of the map's straits (map.straitPoints: [name, latitude, longitude]).
export const straitPoints = (map, projection) => positionedPoints(map.straitPoints, projection, 'strait');

// The points of the map's land features (map.landPoints: peaks, ranges, regions, parks, deserts,
// peninsulas; map.islandPoints: islands), each [name, latitude, longitude, ISO codes of the countries
// it lies in]: the pixel under each projected position.
export const landPoints = (map, projection) => [
  ...positionedPoints(map.landPoints, projection, 'land', ([, , , countries]) => ({ countries, island: false })),
  ...positionedPoints(map.islandPoints, projection, 'land', ([, , , countries]) => ({ countries, island: true })),
];

// The world's land as one shape per landmass, for telling islands from continents.
export const landmassesOf = (countries) => {
  const land = union(countries);
  return land.coordinates.map((rings) => ({ type: 'Polygon', coordinates: rings }));
};

// Greenland, the largest island, has 2.2 million km²; Australia, the smallest continent, 7.6 million.
const LARGEST_ISLAND_KM2 = 3e6;

// Whether a place lies on an island: a landmass smaller than a continent.
export function isOnIsland(landmasses, lonLat) {
  const landmass = landmasses.find((shape) => geoContains(shape, lonLat));
  return Boolean(landmass) && geoArea(landmass) * EARTH_RADIUS_KM ** 2 < LARGEST_ISLAND_KM2;
}

// How far from a strait's point its two shores may be, in pixels.
export const STRAIT_REACH = 50;
const DIRECTIONS = [[1, 0], [1, 1], [0, 1], [-1, 1]];

// Whether (x, y) is water between two lands of the land mask: in one of four directions across it,
// land lies on both sides within STRAIT_REACH.
export function isBetweenLands(mask, x, y) {
  const landAlong = (dx, dy) => {
    for (let step = 1; step <= STRAIT_REACH; step += 1) {
      if (isMasked(mask, Math.round(x + (dx * step) / Math.hypot(dx, dy)), Math.round(y + (dy * step) / Math.hypot(dx, dy)))) return true;
    }
    return false;
  };
  return !isMasked(mask, x, y) && DIRECTIONS.some(([dx, dy]) => landAlong(dx, dy) && landAlong(-dx, -dy));
}

// How far from a town's centre the shore of the lake it lies on may be.
export const LAKE_SNAP_KM = 5;

const shoreKm = (lake, lonLat) => Math.min(...lake.coordinates[0].map((vertex) => geoDistance(vertex, lonLat))) * EARTH_RADIUS_KM;

// The points of the map's lakes (map.lakePoints: [name, GeoNames id of a town on its shore]): the
// lake of `water` whose shore is nearest to the town; the point is the lake's most open pixel of
// water (lakeImage: each lake in its own colour, svg.js' lakeSvg).
export function lakePoints(map, water, lakeImage) {
  const chosen = (map.lakePoints ?? []).map(([name, cityId]) => {
    const city = cityOf(cityId, name);
    const distances = water.lakes.map((lake) => shoreKm(lake, city.loc.coordinates));
    const index = distances.indexOf(Math.min(...distances));
    return { name: typable(name), lake: { index, city, shoreKm: distances[index] } };
  });
  if (!chosen.length) return [];
  const inland = inlandPoints(lakeImage, chosen.map((point) => point.lake.index), MIN_DISTANCE);
  return chosen.map((point, i) => ({
    ...point, x: inland[i]?.x ?? -1, y: inland[i]?.y ?? -1, placement: inland[i] ? 'on' : 'off',
  }));
}
