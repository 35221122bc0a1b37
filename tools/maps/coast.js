// The land of a large-scale coast map, from GSHHG's high-resolution shorelines (build.sh rasterises
// them with GMT's grdlandmask: one byte a cell, 1 for land, 0 for the sea and lakes, rows from the
// north), since Natural Earth's outlines are too coarse there (no Vistula Lagoon, half of Hel).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { PNG } from 'pngjs';

// Must match build.sh's fetch_coast: -R14/20/53.4/55.1 -I0.0005 -r (cells of some 55 m, centred).
export const COAST_GRID = {
  west: 14, south: 53.4, east: 20, north: 55.1, step: 0.0005,
};

export function loadCoast(cacheDir) {
  const { west, south, east, north, step } = COAST_GRID;
  const columns = Math.round((east - west) / step);
  const rows = Math.round((north - south) / step);
  const cells = readFileSync(join(cacheDir, 'coast.bin'));
  if (cells.length !== columns * rows) throw new Error(`coast.bin has ${cells.length} cells, expected ${columns} x ${rows}`);
  return { ...COAST_GRID, columns, rows, cells };
}

// Sub-samples a side of each pixel: the grid's cells are a quarter of a pixel or so, and a spit
// (Hel) narrower than a pixel still shows.
const SAMPLES = 4;

const isLandAt = (coast, [longitude, latitude]) => {
  const { west, north, step, columns, rows, cells } = coast;
  const x = Math.floor((longitude - west) / step);
  const y = Math.floor((north - latitude) / step);
  return x >= 0 && y >= 0 && x < columns && y < rows && cells[y * columns + x] === 1;
};

// The share of the pixel's area that is land, 0 to 1; beyond the grid, sea.
function landShare(coast, projection, x, y) {
  let land = 0;
  for (let sy = 0; sy < SAMPLES; sy += 1) {
    for (let sx = 0; sx < SAMPLES; sx += 1) {
      land += Number(isLandAt(coast, projection.invert([x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES])));
    }
  }
  return land / SAMPLES ** 2;
}

const rgb = (hex) => hex.match(/[0-9a-f]{2}/g).map((pair) => parseInt(pair, 16));

// The land in `colour` over a clear background, as a PNG for the SVG: each pixel as opaque as it is
// land, or with `sharp` wholly land when most of it is.
export function coastPng(map, projection, coast, colour, sharp = false) {
  const image = new PNG({ width: map.width, height: map.height });
  const [r, g, b] = rgb(colour);
  for (let y = 0; y < map.height; y += 1) {
    for (let x = 0; x < map.width; x += 1) {
      const share = landShare(coast, projection, x, y);
      const i = 4 * (y * map.width + x);
      image.data[i] = r;
      image.data[i + 1] = g;
      image.data[i + 2] = b;
      image.data[i + 3] = sharp ? 255 * Number(share >= 0.5) : Math.round(255 * share);
    }
  }
  return PNG.sync.write(image, { deflateLevel: 9 });
}

export const coastImageElement = (png) => `<image width="100%" height="100%" href="data:image/png;base64,${png.toString('base64')}"/>`;
