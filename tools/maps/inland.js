// Finds a point well inside each region: its most inland pixel, the one farthest
// from any other region, the sea and the image edges (the pole of inaccessibility
// of the region as drawn, so it lies on the region's largest part in view).
import { regionIndexAt } from './regions.js';

// Stands for "no border pixel in this line": far beyond any squared distance in an image.
const FAR = 1e12;

// One row or column of the exact squared Euclidean distance transform
// (Felzenszwalb and Huttenlocher, "Distance Transforms of Sampled Functions").
function transformLine(f) {
  const n = f.length;
  const d = new Float64Array(n);
  const v = new Int32Array(n);
  const z = new Float64Array(n + 1);
  const meet = (q, p) => ((f[q] + q * q) - (f[p] + p * p)) / (2 * q - 2 * p);
  let k = 0;
  z[0] = -Infinity;
  z[1] = Infinity;
  for (let q = 1; q < n; q += 1) {
    let s = meet(q, v[k]);
    while (s <= z[k]) {
      k -= 1;
      s = meet(q, v[k]);
    }
    k += 1;
    v[k] = q;
    z[k] = s;
    z[k + 1] = Infinity;
  }
  k = 0;
  for (let q = 0; q < n; q += 1) {
    while (z[k + 1] < q) k += 1;
    d[q] = (q - v[k]) ** 2 + f[v[k]];
  }
  return d;
}

function squaredDistances(sources, width, height) {
  const grid = new Float64Array(width * height);
  for (let i = 0; i < grid.length; i += 1) grid[i] = sources[i] ? 0 : FAR;
  const column = new Float64Array(height);
  for (let x = 0; x < width; x += 1) {
    for (let y = 0; y < height; y += 1) column[y] = grid[y * width + x];
    transformLine(column).forEach((value, y) => { grid[y * width + x] = value; });
  }
  for (let y = 0; y < height; y += 1) {
    grid.set(transformLine(grid.subarray(y * width, (y + 1) * width)), y * width);
  }
  return grid;
}

// A border pixel has a neighbour of another region, or lies on the image's edge.
function borderPixels(image, regionOf) {
  const { width, height } = image;
  const border = new Uint8Array(width * height);
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      const region = regionOf[y * width + x];
      border[y * width + x] = Number(regionIndexAt(image, x - 1, y) !== region
        || regionIndexAt(image, x + 1, y) !== region
        || regionIndexAt(image, x, y - 1) !== region
        || regionIndexAt(image, x, y + 1) !== region);
    }
  }
  return border;
}

function regionsOfPixels(image) {
  const { width, height } = image;
  const regionOf = new Int32Array(width * height);
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) regionOf[y * width + x] = regionIndexAt(image, x, y);
  }
  return regionOf;
}

// The pixels of each region, deepest first (the first in reading order among equals).
function pixelsByDepth(regionOf, distances) {
  const pixels = new Map();
  regionOf.forEach((region, i) => {
    if (region < 0) return;
    if (!pixels.has(region)) pixels.set(region, []);
    pixels.get(region).push(i);
  });
  pixels.forEach((list) => list.sort((a, b) => distances[b] - distances[a] || a - b));
  return pixels;
}

// Returns, for each of the regions asked for, { x, y, depth } of its most inland pixel
// that keeps `spacing` pixels from the points already placed; a region with no pixel gets
// undrawnPoint(region), { x, y }, with depth 0. Regions with the least room are placed first,
// so that a small country keeps its middle and a large neighbour gives way.
export function inlandPoints(image, regions, spacing, undrawnPoint) {
  const { width, height } = image;
  const regionOf = regionsOfPixels(image);
  const distances = squaredDistances(borderPixels(image, regionOf), width, height);
  const pixels = pixelsByDepth(regionOf, distances);
  const room = (region) => (pixels.has(region) ? distances[pixels.get(region)[0]] : -1);
  const order = [...new Set(regions)].sort((a, b) => room(a) - room(b) || a - b);
  const placed = new Map();
  const toPoint = (i) => ({ x: i % width, y: Math.floor(i / width), depth: Math.sqrt(distances[i]) + 1 });
  const isClear = (point) => [...placed.values()].every((other) => Math.hypot(other.x - point.x, other.y - point.y) >= spacing);
  for (const region of order) {
    const candidates = pixels.get(region);
    if (!candidates) {
      placed.set(region, { ...undrawnPoint(region), depth: 0 });
      continue;
    }
    const clear = candidates.find((i) => isClear(toPoint(i)));
    placed.set(region, toPoint(clear ?? candidates[0]));
  }
  return regions.map((region) => placed.get(region));
}
