// Builds every map of the starter library: node generate.js CACHE_DIR FILES_DIR
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import maps from './maps.js';
import { NO_COUNTRY, loadAdmin1, loadCountries } from './geodata.js';
import { fittedProjection } from './projection.js';
import {
  STYLE, borderLines, lakeSvg, landSvg, pictureSvg, regionSvg,
} from './svg.js';
import { encodeRgb, rasterise } from './raster.js';
import { placePoints } from './points.js';
import { ruleViolations, zoomOf } from './rules.js';
import { mapGroupsText } from './groups.js';
import { mainTerritory } from './territory.js';
import {
  insetProblems, lakeProblems, noCountryProblems, seatProblems, verifyMap,
} from './verify.js';
import { loadLakes } from './lakes.js';
import { loadRelief, reliefPng } from './relief.js';
import { coastPng, loadCoast } from './coast.js';
import {
  lakePoints, landMaskSvg, landPoints, landmassesOf, loadRivers, physicalSvg, riverMaskSvg, riverPoints, seaPoints, straitPoints,
} from './physical.js';

const [cacheDir, filesDir] = process.argv.slice(2);
const admin1 = loadAdmin1(cacheDir);
const layers = { countries: loadCountries(cacheDir, admin1), admin1 };
const lakes = loadLakes(cacheDir);
const smallLakes = loadLakes(cacheDir, 'lakes10.txt');
const rivers = loadRivers(cacheDir);
const relief = loadRelief(cacheDir);
const coast = loadCoast(cacheDir);
const countryBorders = borderLines(layers.countries);
const landOfNoCountry = layers.countries.filter((country) => country.properties.iso_a2 === NO_COUNTRY);
const landmasses = landmassesOf(layers.countries);

const listed = (items) => (items.length ? ` (${items.join(', ')})` : '');

// One line per map: its points, those nudged onto their land, those on land smaller than a
// pixel, those passed over and why, those the catalogue leaves out; then every problem found.
function report(map, placed, problems) {
  const { points, dropped } = placed;
  const nudged = points.filter((p) => p.placement === 'nudged').map((p) => `${p.name} ${p.shift.toFixed(1)} px`);
  const undrawn = points.filter((p) => p.placement === 'undrawn').map((p) => p.name);
  console.log(`${map.name}: ${points.length} points on ${map.regions.label}, ${nudged.length} nudged inland${listed(nudged)}, `
    + `${undrawn.length} on land smaller than a pixel${listed(undrawn)}, `
    + `${dropped.length} passed over${listed(dropped.map((d) => `${d.name}: ${d.reason}`))}, `
    + `${map.points.leftOut.length} left out by the catalogue${listed(map.points.leftOut)}`);
  problems.forEach((problem) => console.log(`  ${problem}`));
  return problems.length === 0;
}

function build(map) {
  const projection = fittedProjection(map);
  const water = map.smallLakes ? smallLakes : lakes;
  const regions = map.regions.select(layers);
  // A region's own point goes on its main territory; a city may lie on any part of its country.
  const placedOn = map.points.kind === 'regions' ? regions.map((r) => mainTerritory(r, !map.regions.divisions)) : regions;
  const regionImage = rasterise(regionSvg(map, projection, placedOn, water), map.width, map.height);
  const placed = placePoints(map, projection, regions, regionImage);
  const lakeImage = rasterise(lakeSvg(map, projection, water), map.width, map.height);
  const coastMask = map.coast && coastPng(map, projection, coast, '#ffffff', true);
  const masks = map.physical ? {
    land: rasterise(landMaskSvg(map, projection, layers.countries, water, coastMask), map.width, map.height),
    rivers: rasterise(riverMaskSvg(map, projection, rivers), map.width, map.height),
    lakes: lakeImage,
    countries: layers.countries,
    water,
    landmasses,
  } : {};
  placed.points.push(
    ...seaPoints(map, projection),
    ...riverPoints(map, projection, masks.rivers),
    ...lakePoints(map, water, lakeImage),
    ...landPoints(map, projection),
    ...straitPoints(map, projection),
  );
  const svg = map.physical
    ? physicalSvg(map, projection, layers.countries, water, rivers, {
      relief: map.relief && reliefPng(map, projection, relief),
      coast: map.coast && coastPng(map, projection, coast, STYLE.physicalLand),
    })
    : pictureSvg(map, projection, layers.countries, regions, water, countryBorders);
  const picture = rasterise(svg, map.width, map.height);
  writeFileSync(join(filesDir, 'Maps', `${map.name}.png`), encodeRgb(picture));
  writeFileSync(join(filesDir, 'Names', `${map.name}.txt`), placed.points.map((p) => `${p.name} ${p.x} ${p.y}\n`).join(''));
  const problems = [
    ...verifyMap(map, projection, regions, placed, filesDir, masks),
    ...lakeProblems(water.lakes, lakeImage, picture),
    ...insetProblems(map, projection, regions, regionImage),
    ...seatProblems(map, regions, placed),
    ...(map.physical ? [] : noCountryProblems(rasterise(landSvg(map, projection, landOfNoCountry), map.width, map.height))),
    ...ruleViolations(map, placed.points),
  ];
  return { ok: report(map, placed, problems), points: placed.points.length };
}

const only = process.env.MAPS_ONLY ? process.env.MAPS_ONLY.split(',') : null;
mkdirSync(join(filesDir, 'Maps'), { recursive: true });
mkdirSync(join(filesDir, 'Names'), { recursive: true });
mapGroupsText(maps);  // every map has a group before any is built
const results = maps.filter((map) => !only || only.includes(map.name)).map(build);
writeFileSync(join(filesDir, 'mapnames.txt'), maps.map((map) => `${map.name}\n`).join(''));
// The deepest zoom each map needs, for the maps that need one; the others need none (1x).
writeFileSync(join(filesDir, 'map-zoom.txt'), maps.filter((map) => zoomOf(map) > 1).map((map) => `${map.name} ${zoomOf(map)}\n`).join(''));
writeFileSync(join(filesDir, 'map-groups.txt'), mapGroupsText(maps));
const pointCount = results.reduce((sum, result) => sum + result.points, 0);
console.log(`${results.length} maps, ${pointCount} points`);
if (results.some((result) => !result.ok)) {
  console.log('Some maps break the rules above.');
  process.exit(1);
}
