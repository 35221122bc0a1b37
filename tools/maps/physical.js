// Physical maps, drawn as a school atlas draws them: blue water, rivers as blue lines as wide as
// they are important, plain land without country borders, no names. Their points are continents
// (regions merged from countries) and waters (positions from a table, checked to lie on sea).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { geoPath } from 'd3-geo';
import { union } from './geodata.js';
import { typable } from './names.js';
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
const RIVER_WIDTHS = [1.4, 1.4, 0.9, 0.6, 0.4];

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

// Sea, the land in one plain colour (Antarctica's ice apart), the lakes, then the rivers of the
// classes the map asks for (map.riverLevels), thinner for the less important.
export function physicalSvg(map, projection, countries, water, rivers) {
  const path = geoPath(projection).digits(2);
  const body = background(map, path);
  for (const country of countries) {
    body.push(pathElement(path(country), { fill: country.properties.iso_a2 === 'AQ' ? STYLE.ice : STYLE.physicalLand }));
  }
  body.push(waterElement(path, water, STYLE.sea));
  for (const { level, shape } of rivers.filter((r) => r.level <= map.riverLevels)) {
    body.push(pathElement(path(shape), {
      fill: 'none', stroke: STYLE.river, 'stroke-width': RIVER_WIDTHS[level], 'stroke-linejoin': 'round', 'stroke-linecap': 'round',
    }));
  }
  return document(map, body);
}

const LAND_MASK = '#ffffff';

// Land and lakes in white on black, unsmoothed, for checking that a water point has open sea
// around it.
export function landMaskSvg(map, projection, countries, water) {
  const path = geoPath(projection).digits(2);
  const body = [`<rect width="100%" height="100%" fill="#000000"/>`];
  countries.forEach((country) => body.push(pathElement(path(country), { fill: LAND_MASK })));
  body.push(waterElement(path, water, LAND_MASK));
  return document(map, body, ' shape-rendering="crispEdges"');
}

// The points of the map's waters (map.seaPoints: [name, latitude, longitude]): the pixel under
// each projected position.
export function seaPoints(map, projection) {
  return (map.seaPoints ?? []).map(([name, latitude, longitude]) => {
    const [x, y] = projection([longitude, latitude]);
    return { name: typable(name), x: Math.floor(x), y: Math.floor(y), sea: { latitude, longitude }, placement: 'on' };
  });
}
