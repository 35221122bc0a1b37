// Checks a map once its files are written: every point read back from its points file is
// turned back into latitude and longitude through the map's projection and compared with
// where it belongs. Returns the problems found, each naming the point.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { geoCentroid, geoContains, geoDistance, geoPath } from 'd3-geo';
import { cityOf } from './points.js';
import { mainTerritory } from './territory.js';
import { pixelAt } from './raster.js';
import { regionIndexAt } from './regions.js';
import { STYLE, insetBoxes } from './svg.js';
import {
  LAKE_SNAP_KM, isBetweenLands, isMasked, isOnIsland, nearestMasked, riverSnapPixels,
} from './physical.js';
import { pixelKm } from './projection.js';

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

const verticesOf = (geometry) => (geometry.type === 'Polygon' ? geometry.coordinates.flat(1) : geometry.coordinates.flat(2));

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

// A lake this large on the map must show as water; smaller ones may blur into their shores.
const LAKE_PIXELS = 30;
// The share of a lake's pixels that may show the plain colour of land: a lake narrower than a
// few pixels is mostly its shores' smoothing and the borders along it, which are neither.
const LAND_SHARE = 0.25;

const LAND = [STYLE.focusLand, STYLE.otherLand, STYLE.physicalLand, STYLE.ice].map((colour) => colour.match(/[0-9a-f]{2}/g).map((hex) => parseInt(hex, 16)));
const isLand = (picture, x, y) => {
  const pixel = pixelAt(picture, x, y);
  return LAND.some((colour) => colour.every((value, i) => value === pixel[i]));
};

// lakeImage: each lake of the data in its own flat colour (svg.js' lakeSvg).
export function lakeProblems(lakes, lakeImage, picture) {
  const counts = new Map();
  for (let y = 0; y < lakeImage.height; y += 1) {
    for (let x = 0; x < lakeImage.width; x += 1) {
      const lake = regionIndexAt(lakeImage, x, y);
      if (lake < 0) continue;
      const count = counts.get(lake) ?? { pixels: 0, land: 0 };
      count.pixels += 1;
      count.land += Number(isLand(picture, x, y));
      counts.set(lake, count);
    }
  }
  return [...counts].filter(([, count]) => count.pixels >= LAKE_PIXELS && count.land > LAND_SHARE * count.pixels)
    .map(([lake, count]) => {
      const [lon, lat] = geoCentroid(lakes[lake]).map((degrees) => degrees.toFixed(2));
      return `the lake at ${lat} N ${lon} E is drawn as land (${count.land} of its ${count.pixels} pixels)`;
    });
}

// On a map of the divisions' seats: each seat is filed by GeoNames under the division its row
// names, and every division but those the map leaves out has one.
export function seatProblems(map, regions, placed) {
  const seated = placed.points.filter((point) => point.place?.division !== undefined);
  if (seated.length === 0) return [];
  const problems = seated
    .filter((point) => map.regions.key(regions[point.region]) !== point.place.division)
    .map((point) => `${point.name}: GeoNames files it under ${map.regions.key(regions[point.region])}, not ${point.place.division}`);
  const divisions = new Set(seated.map((point) => point.place.division));
  regions.map((region) => map.regions.key(region))
    .filter((key) => !divisions.has(key) && !map.points.leftOut.includes(key))
    .forEach((key) => problems.push(`${key} has no seat`));
  return [...new Set(problems)];
}

// landImage: the land of no country the map draws (svg.js' landSvg of it). A political map colours
// every state's land; grey land of no state would look like a country nobody asks about.
export function noCountryProblems(landImage) {
  let count = 0;
  let first;
  for (let y = 0; y < landImage.height; y += 1) {
    for (let x = 0; x < landImage.width; x += 1) {
      if (regionIndexAt(landImage, x, y) === 0) {
        count += 1;
        first = first ?? [x, y];
      }
    }
  }
  return count ? [`land of no country drawn on ${count} px, first at (${first.join(', ')}): join it to the state that holds it`] : [];
}

const overlap = (a, b) => a.x < b.right && b.x < a.right && a.y < b.bottom && b.y < a.bottom;

// Insets apart from each other and from the main map's land: no pixel of a box shows another
// region in the regions' picture.
export function insetProblems(map, projection, regions, regionImage) {
  const boxes = insetBoxes(map, geoPath(projection), regions);
  const problems = [];
  boxes.forEach((box, i) => {
    const name = box.feature.properties.name;
    boxes.slice(i + 1).filter((other) => overlap(box, other))
      .forEach((other) => problems.push(`the insets of ${name} and ${other.feature.properties.name} overlap`));
    const covered = new Set();
    for (let y = box.y; y < box.bottom; y += 1) {
      for (let x = box.x; x < box.right; x += 1) {
        const region = regions[regionIndexAt(regionImage, x, y)];
        if (region && !map.insets.includes(region.properties.name)) covered.add(region.properties.name);
      }
    }
    covered.forEach((other) => problems.push(`the inset of ${name} covers ${other}`));
  });
  return problems;
}

// Open sea around a water point: no land or lake within this many pixels of it.
const SEA_CLEARANCE = 6;

// A point placed at a table's position lies in the pixel under it: within a pixel's diagonal.
function offPosition(projection, point, written, { latitude, longitude }) {
  const drawnAt = projection.invert([written.x + 0.5, written.y + 0.5]);
  const off = drawnAt ? kmBetween(drawnAt, [longitude, latitude]) : Infinity;
  const corner = projection.invert([written.x, written.y]);
  const across = projection.invert([written.x + 1, written.y + 1]);
  const pixelDiagonalKm = corner && across ? kmBetween(corner, across) : Infinity;
  return off > pixelDiagonalKm ? `${point.name}: ${off.toFixed(1)} km from its coordinates` : undefined;
}

// A water point lies where its table puts it, on open sea (landMask: land, lakes and the space
// beyond the globe in white).
function seaProblem(projection, point, written, landMask) {
  const off = offPosition(projection, point, written, point.sea);
  if (off) return off;
  const land = nearestMasked(landMask, written.x, written.y, SEA_CLEARANCE);
  if (land) return `${point.name}: land, a lake or the globe's edge ${land.distance.toFixed(1)} px from (${written.x}, ${written.y})`;
  return undefined;
}

// A river point lies on a drawn river (riverMask: physical.js' riverMaskSvg), within
// riverSnapPixels and a pixel of the city the river flows through.
function riverProblem(projection, point, written, riverMask) {
  const { city } = point.river;
  if (!nearestMasked(riverMask, written.x, written.y, 0)) return `${point.name}: (${written.x}, ${written.y}) is not on a river near ${city.name}`;
  const drawnAt = projection.invert([written.x + 0.5, written.y + 0.5]);
  const allowed = (riverSnapPixels(projection, written.x, written.y) + 1.5) * pixelKm(projection, written.x, written.y);
  const off = drawnAt ? kmBetween(drawnAt, city.loc.coordinates) : Infinity;
  if (off > allowed) return `${point.name}: ${off.toFixed(1)} km from ${city.name} (at most ${allowed.toFixed(1)})`;
  return undefined;
}

// A lake point lies on the water of its lake (masks.lakes: svg.js' lakeSvg), the lake whose shore
// is within LAKE_SNAP_KM of the town the table names.
function lakeProblem(point, written, lakeImage) {
  const { index, city, shoreKm } = point.lake;
  if (shoreKm > LAKE_SNAP_KM) return `${point.name}: no lake within ${LAKE_SNAP_KM} km of ${city.name} (the nearest is ${shoreKm.toFixed(1)} km away)`;
  if (regionIndexAt(lakeImage, written.x, written.y) !== index) return `${point.name}: (${written.x}, ${written.y}) is not on the lake by ${city.name}`;
  return undefined;
}

// On a coast map, whose land is GSHHG's finer shore, a place belongs to a country whose Natural Earth
// outline contains it or passes within this distance (Hel's tip lies beyond the outline).
const COAST_COUNTRY_KM = 3;
const isNearCountry = (owners, lonLat) => owners.some((country) => geoContains(country, lonLat)
  || verticesOf(country.geometry).some((vertex) => kmBetween(vertex, lonLat) < COAST_COUNTRY_KM));

// A land feature's point lies where its table puts it, on the land of one of the countries it lies
// in (on a coast map, on the drawn shore's land, masks.land) and on no lake or river; an island's
// on a landmass smaller than a continent (masks.landmasses).
function landProblem(map, projection, point, written, masks) {
  const off = offPosition(projection, point, written, point.land);
  if (off) return off;
  const lonLat = projection.invert([written.x + 0.5, written.y + 0.5]);
  const { countries, island } = point.land;
  const owners = masks.countries.filter((country) => countries.includes(country.properties.iso_a2));
  if (owners.length !== countries.length) return `${point.name}: not every country of ${countries.join(', ')} is in the data`;
  const onLand = map.coast
    ? isNearCountry(owners, lonLat) && isMasked(masks.land, written.x, written.y)
    : owners.some((country) => geoContains(country, lonLat));
  if (!onLand) {
    return `${point.name}: (${written.x}, ${written.y}) is not on the land of ${countries.join(', ')}`;
  }
  if (masks.water.lakes.some((lake) => geoContains(lake, lonLat))) return `${point.name}: (${written.x}, ${written.y}) is on a lake`;
  // A point on a river's line would look like the river's.
  if (nearestMasked(masks.rivers, written.x, written.y, 1)) return `${point.name}: (${written.x}, ${written.y}) is on a drawn river`;
  if (island && !isOnIsland(masks.landmasses, lonLat)) return `${point.name}: (${written.x}, ${written.y}) is not on an island`;
  return undefined;
}

// A strait's point lies where its table puts it, on water with land on two opposite sides of it.
function straitProblem(projection, point, written, landMask) {
  const off = offPosition(projection, point, written, point.strait);
  if (off) return off;
  if (!isBetweenLands(landMask, written.x, written.y)) return `${point.name}: (${written.x}, ${written.y}) is not on water between two lands`;
  return undefined;
}

function pointProblem(map, projection, regions, point, written, masks) {
  if (point.strait) return straitProblem(projection, point, written, masks.land);
  if (point.land) return landProblem(map, projection, point, written, masks);
  if (point.place) return cityProblem(projection, point, written);
  if (point.sea) return seaProblem(projection, point, written, masks.land);
  if (point.river) return riverProblem(projection, point, written, masks.rivers);
  if (point.lake) return lakeProblem(point, written, masks.lakes);
  return regionProblem(map, projection, regions, point, written);
}

// masks: for physical maps, `land` (the land and lakes, physical.js' landMaskSvg), `rivers`,
// `lakes` (each lake in its own colour), the `countries` and `water` they were drawn from, and the
// `landmasses` of the countries' land.
export function verifyMap(map, projection, regions, placed, filesDir, masks = {}) {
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
      const problem = pointProblem(map, projection, regions, point, at, masks);
      if (problem) problems.push(problem);
    }
  }
  const beyond = map.beyondTheFrame ?? [];
  placed.dropped
    .filter((drop) => drop.reason === 'outside the frame' && !beyond.includes(drop.name))
    .forEach((drop) => problems.push(`${drop.name}: lies outside the frame`));
  return problems;
}
