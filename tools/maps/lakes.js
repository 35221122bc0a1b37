// Inland water from GSHHG: the shorelines of lakes (level 2) and of the islands in them
// (level 3), as GMT's coast dumps them bin by bin. The pieces of one shoreline meet end to end
// at the bins' edges; chained together they give its closed ring.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { rewind } from './geodata.js';

const keyOf = ([lon, lat]) => `${lon.toFixed(6)} ${lat.toFixed(6)}`;

function readPieces(text) {
  const pieces = [];
  for (const line of text.split('\n')) {
    if (line.startsWith('>')) pieces.push({ level: Number(line.match(/Level (\d+)/)[1]), points: [] });
    else if (line.trim()) pieces.at(-1).points.push(line.split('\t').map(Number));
  }
  return pieces;
}

// Joins pieces whose last point is another's first into closed rings; a piece that never
// closes (a lake cut by the antimeridian) is dropped.
function chainRings(pieces) {
  const byStart = new Map(pieces.map((piece) => [keyOf(piece.points[0]), piece]));
  const used = new Set();
  const rings = [];
  for (const piece of pieces) {
    if (used.has(piece)) continue;
    const ring = [...piece.points];
    used.add(piece);
    let next = byStart.get(keyOf(ring.at(-1)));
    while (keyOf(ring.at(-1)) !== keyOf(ring[0]) && next && !used.has(next)) {
      used.add(next);
      ring.push(...next.points.slice(1));
      next = byStart.get(keyOf(ring.at(-1)));
    }
    if (keyOf(ring.at(-1)) === keyOf(ring[0]) && ring.length > 3) rings.push({ level: piece.level, ring });
  }
  return rings;
}

const polygon = (ring) => {
  const geometry = { type: 'Polygon', coordinates: [ring] };
  rewind(geometry);
  return geometry;
};

// { lakes, islands }: one polygon per lake and per island in a lake. Drawn together with the
// even-odd rule, an island cuts its hole in the lake's water.
export function loadLakes(cacheDir, file = 'lakes.txt') {
  const rings = chainRings(readPieces(readFileSync(join(cacheDir, file), 'utf8')));
  return {
    lakes: rings.filter((r) => r.level === 2).map((r) => polygon(r.ring)),
    islands: rings.filter((r) => r.level === 3).map((r) => polygon(r.ring)),
  };
}
