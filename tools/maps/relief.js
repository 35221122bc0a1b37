// Shaded relief under the land of the mountain maps: Natural Earth I's shaded relief with its
// colours of land cover, as cartopy's data package ships it (720 x 360, half a degree a pixel, plate
// carrée), turned into the map's projection.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { PNG } from 'pngjs';

const DEGREES_PER_PIXEL = 0.5;

// The raster's water is blue; the land's greens, browns and greys are not.
const isWater = (data, i) => data[i + 2] > data[i] + 40;

// The raster with each water pixel given the colour of the nearest land, so that the coast's
// pixels on the map, whose coast is finer than the raster's, take a land colour.
function landOnly(image) {
  const { width, height } = image;
  const data = Buffer.from(image.data);
  let open = [];
  const filled = new Uint8Array(width * height);
  for (let i = 0; i < width * height; i += 1) {
    filled[i] = Number(!isWater(data, 4 * i));
    if (!filled[i]) open.push(i);
  }
  // Grow the land one pixel a round, each new pixel the mean of its filled neighbours of the round before.
  while (open.length) {
    const next = [];
    const grown = [];
    for (const i of open) {
      const x = i % width;
      const y = Math.floor(i / width);
      const sum = [0, 0, 0];
      let count = 0;
      for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
        const nx = (x + dx + width) % width;
        const ny = y + dy;
        if (ny < 0 || ny >= height || !filled[ny * width + nx]) continue;
        for (let c = 0; c < 3; c += 1) sum[c] += data[4 * (ny * width + nx) + c];
        count += 1;
      }
      if (count) grown.push([i, sum.map((value) => Math.round(value / count))]);
      else next.push(i);
    }
    if (!grown.length) break;
    for (const [i, colour] of grown) {
      colour.forEach((value, c) => { data[4 * i + c] = value; });
      filled[i] = 1;
    }
    open = next;
  }
  return { width, height, data };
}

export function loadRelief(cacheDir) {
  return landOnly(PNG.sync.read(readFileSync(join(cacheDir, 'relief.png'))));
}

// The colour at a longitude and latitude, interpolated between the raster's four nearest pixels.
function sample(relief, [longitude, latitude]) {
  const { width, height, data } = relief;
  const fx = (longitude + 180) / DEGREES_PER_PIXEL - 0.5;
  const fy = Math.min(Math.max((90 - latitude) / DEGREES_PER_PIXEL - 0.5, 0), height - 1);
  const x0 = Math.floor(fx);
  const y0 = Math.floor(fy);
  const tx = fx - x0;
  const ty = fy - y0;
  const at = (x, y, c) => data[4 * (Math.min(y, height - 1) * width + ((x % width) + width) % width) + c];
  return [0, 1, 2].map((c) => Math.round(
    (at(x0, y0, c) * (1 - tx) + at(x0 + 1, y0, c) * tx) * (1 - ty)
    + (at(x0, y0 + 1, c) * (1 - tx) + at(x0 + 1, y0 + 1, c) * tx) * ty,
  ));
}

// The relief as the map's image, a PNG for the picture's SVG (pixels beyond the globe left clear).
export function reliefPng(map, projection, relief) {
  const image = new PNG({ width: map.width, height: map.height });
  for (let y = 0; y < map.height; y += 1) {
    for (let x = 0; x < map.width; x += 1) {
      const lonLat = projection.invert([x + 0.5, y + 0.5]);
      const i = 4 * (y * map.width + x);
      if (!lonLat || Number.isNaN(lonLat[0])) continue;
      const colour = sample(relief, lonLat);
      colour.forEach((value, c) => { image.data[i + c] = value; });
      image.data[i + 3] = 255;
    }
  }
  return PNG.sync.write(image, { deflateLevel: 9 });
}
