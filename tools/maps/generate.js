// Builds every map of the starter library: node generate.js CACHE_DIR FILES_DIR
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import maps from './maps.js';
import { loadLayer } from './geodata.js';
import { lookUpPlaces } from './cities.js';
import { fittedProjection } from './projection.js';
import { pictureSvg, regionSvg } from './svg.js';
import { encodeRgb, rasterise } from './raster.js';
import { checkRegion, regionColour } from './regions.js';
import { ruleViolations } from './rules.js';

const [cacheDir, filesDir] = process.argv.slice(2);
const layers = { countries: loadLayer(cacheDir, 'countries'), voivodeships: loadLayer(cacheDir, 'voivodeships') };

function regionIndexOf(map, regions, place) {
  const key = map.cityRegion(place.city);
  const index = regions.findIndex((region) => map.regionKey(region) === key);
  if (index < 0) throw new Error(`${map.name}: no region ${key} for ${place.name}`);
  return index;
}

function placePoints(map, projection, regions) {
  const regionImage = rasterise(regionSvg(map, projection, regions, regionColour), map.width, map.height);
  return lookUpPlaces(map.places).map((place) => {
    const [px, py] = projection([place.lon, place.lat]);
    const point = { name: place.name, x: Math.floor(px), y: Math.floor(py), region: regionIndexOf(map, regions, place) };
    return checkRegion(regionImage, point);
  });
}

function report(map, points) {
  const count = (placement) => points.filter((p) => p.placement === placement);
  const nudged = count('nudged').map((p) => `${p.name} ${p.shift.toFixed(1)} px`).join(', ');
  console.log(`${map.name}: ${points.length} points, ${count('on').length} on their region (${map.regions}), `
    + `${count('nudged').length} nudged inland${nudged ? ` (${nudged})` : ''}, ${count('off').length} off`);
  const problems = [
    ...count('off').map((p) => `${p.name}: not on its region`),
    ...ruleViolations(map, points),
  ];
  problems.forEach((problem) => console.log(`  ${problem}`));
  return problems.length === 0;
}

function build(map) {
  const projection = fittedProjection(map);
  const regions = layers[map.regions];
  const points = placePoints(map, projection, regions);
  const picture = rasterise(pictureSvg(map, projection, layers.countries, regions), map.width, map.height);
  writeFileSync(join(filesDir, 'Maps', `${map.name}.png`), encodeRgb(picture));
  writeFileSync(join(filesDir, 'Names', `${map.name}.txt`), points.map((p) => `${p.name} ${p.x} ${p.y}\n`).join(''));
  return report(map, points);
}

mkdirSync(join(filesDir, 'Maps'), { recursive: true });
mkdirSync(join(filesDir, 'Names'), { recursive: true });
const results = maps.map(build);
writeFileSync(join(filesDir, 'mapnames.txt'), maps.map((map) => `${map.name}\n`).join(''));
if (results.includes(false)) {
  console.log('Some maps break the rules above.');
  process.exit(1);
}
