// Turns SVG into pixels with rsvg-convert, and pixels into a plain 8-bit RGB PNG.
import { execFileSync } from 'node:child_process';
import { PNG } from 'pngjs';

export function rasterise(svg, width, height) {
  const png = execFileSync('rsvg-convert', ['--format=png', `--width=${width}`, `--height=${height}`], {
    input: svg,
    maxBuffer: 1 << 28,
  });
  const image = PNG.sync.read(png);
  if (image.width !== width || image.height !== height) {
    throw new Error(`rsvg-convert drew ${image.width}x${image.height}, expected ${width}x${height}`);
  }
  return image;
}

// Re-encoding keeps only the pixels: no text, time or gamma chunks, so equal
// pictures give equal files.
export function encodeRgb(image) {
  return PNG.sync.write(image, { colorType: 2, inputColorType: 6, inputHasAlpha: true, deflateLevel: 9 });
}

export function pixelAt(image, x, y) {
  const offset = 4 * (y * image.width + x);
  return [image.data[offset], image.data[offset + 1], image.data[offset + 2]];
}
