// Builds every map of the starter library: node generate.js CACHE_DIR FILES_DIR
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import maps from './maps.js';
import { loadAdmin1, loadCountries } from './geodata.js';
import { fittedProjection } from './projection.js';
import { pictureSvg, regionSvg } from './svg.js';
import { encodeRgb, rasterise } from './raster.js';
import { placePoints } from './points.js';
import { ruleViolations } from './rules.js';

const [cacheDir, filesDir] = process.argv.slice(2);
const admin1 = loadAdmin1(cacheDir);
const layers = { countries: loadCountries(cacheDir, admin1), admin1 };

function report(map, points) {
  const count = (placement) => points.filter((p) => p.placement === placement);
  const nudged = count('nudged').map((p) => `${p.name} ${p.shift.toFixed(1)} px`).join(', ');
  console.log(`${map.name}: ${points.length} points, ${count('on').length} on their region (${map.regions.label}), `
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
  const regions = map.regions.select(layers);
  const regionImage = rasterise(regionSvg(map, projection, regions), map.width, map.height);
  const points = placePoints(map, projection, regions, regionImage);
  const picture = rasterise(pictureSvg(map, projection, layers.countries, regions), map.width, map.height);
  writeFileSync(join(filesDir, 'Maps', `${map.name}.png`), encodeRgb(picture));
  writeFileSync(join(filesDir, 'Names', `${map.name}.txt`), points.map((p) => `${p.name} ${p.x} ${p.y}\n`).join(''));
  return { ok: report(map, points), points: points.length };
}

const only = process.env.MAPS_ONLY ? process.env.MAPS_ONLY.split(',') : null;
mkdirSync(join(filesDir, 'Maps'), { recursive: true });
mkdirSync(join(filesDir, 'Names'), { recursive: true });
const results = maps.filter((map) => !only || only.includes(map.name)).map(build);
writeFileSync(join(filesDir, 'mapnames.txt'), maps.map((map) => `${map.name}\n`).join(''));
const pointCount = results.reduce((sum, result) => sum + result.points, 0);
console.log(`${results.length} maps, ${pointCount} points`);
if (results.some((result) => !result.ok)) {
  console.log('Some maps break the rules above.');
  process.exit(1);
}
