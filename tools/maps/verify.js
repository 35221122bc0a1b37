// Checks a map once its files are written: every point read back from its points file is
// turned back into latitude and longitude through the map's projection and compared with
// where it belongs. Returns the problems found, each naming the point.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { geoContains, geoDistance } from 'd3-geo';
import { cityOf } from './points.js';
import { mainTerritory } from './territory.js';

const EARTH_RADIUS_KM = 6371;
// A table's coordinates may differ from GeoNames' by its rounding; more means a wrong id.
const TABLE_TOLERANCE_KM = 2;
// How far a city's point may lie from its coordinates beyond the pixel it falls in and its nudge.
const CITY_TOLERANCE_KM = 3;

const kmBetween = (a, b) => geoDistance(a, b) * EARTH_RADIUS_KM;
const lonLatOf = (place) => [place.longitude, place.latitude];

function readPoints(filesDir, map) {
  const text = readFileSync(join(filesDir, 'Names', `${map.name}.txt`), 'utf8');
  return new Map(text.split('\n').filter(Boolean).map((line) => {
    const [name, x, y] = line.split(' ');
    return [name, { x: Number(x), y: Number(y) }];
  }));
}

// The size of a pixel at (x, y), in kilometres.
function pixelKm(projection, x, y) {
  const here = projection.invert([x + 0.5, y + 0.5]);
  const next = projection.invert([x + 1.5, y + 0.5]);
  return here && next ? kmBetween(here, next) : Infinity;
}

function cityProblem(projection, point, written) {
  const { place } = point;
  const city = cityOf(place.id, place.name);
  const tableOff = kmBetween(lonLatOf(place), city.loc.coordinates);
  if (tableOff > TABLE_TOLERANCE_KM) {
    return `${point.name}: the table's coordinates are ${tableOff.toFixed(1)} km from GeoNames ${place.id} (${city.name})`;
  }
  const drawnAt = projection.invert([written.x + 0.5, written.y + 0.5]);
  const allowed = CITY_TOLERANCE_KM + pixelKm(projection, written.x, written.y) * ((point.shift ?? 0) + 1);
  const off = drawnAt ? kmBetween(drawnAt, lonLatOf(place)) : Infinity;
  if (off > allowed) return `${point.name}: ${off.toFixed(1)} km from its coordinates (at most ${allowed.toFixed(1)})`;
  return undefined;
}

const verticesOf = (geometry) => geometry.coordinates.flat(2);

// A point inside a region's main territory: the centre of its pixel turns back into a place of
// that territory, or (an islet smaller than a pixel) one less than two pixels from its coast.
function regionProblem(map, projection, regions, point, written) {
  const territory = mainTerritory(regions[point.region], !map.regions.divisions);
  const lonLat = projection.invert([written.x + 0.5, written.y + 0.5]);
  if (lonLat && geoContains(territory, lonLat)) return undefined;
  const coastKm = lonLat
    ? verticesOf(territory.geometry).reduce((nearest, vertex) => Math.min(nearest, kmBetween(vertex, lonLat)), Infinity)
    : Infinity;
  if (coastKm < 2 * pixelKm(projection, written.x, written.y)) return undefined;
  const what = map.regions.divisions ? 'its largest part' : 'its main territory';
  return `${point.name}: (${written.x}, ${written.y}) is not on ${what}`;
}

export function verifyMap(map, projection, regions, placed, filesDir) {
  const written = readPoints(filesDir, map);
  const problems = [];
  if (written.size !== placed.points.length) problems.push(`${written.size} points written, ${placed.points.length} placed`);
  for (const point of placed.points) {
    const at = written.get(point.name);
    if (!at || at.x !== point.x || at.y !== point.y) {
      problems.push(`${point.name}: not written at (${point.x}, ${point.y})`);
    } else if (point.placement === 'off') {
      problems.push(`${point.name}: not on its region`);
    } else {
      const problem = point.place ? cityProblem(projection, point, at) : regionProblem(map, projection, regions, point, at);
      if (problem) problems.push(problem);
    }
  }
  const beyond = map.beyondTheFrame ?? [];
  placed.dropped
    .filter((drop) => drop.reason === 'outside the frame' && !beyond.includes(drop.name))
    .forEach((drop) => problems.push(`${drop.name}: lies outside the frame`));
  return problems;
}
