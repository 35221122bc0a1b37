// Draws a map as SVG, one SVG unit per image pixel.
import { geoPath } from 'd3-geo';
import { topology } from 'topojson-server';
import { mesh } from 'topojson-client';
import { regionColour, regionIndexOf } from './regions.js';

// Borders dark and wide enough to stay visible on a map shown at half its size; the land asked
// about in a warm colour, the land around it in a plain grey.
export const STYLE = {
  sea: '#b4daf2',
  outside: '#ffffff',
  focusLand: '#f5e2ae',
  otherLand: '#d3d3cf',
  ice: '#f6f8f8',
  border: '#5c5c5c',
  regionBorder: '#8c7552',
  focusBorder: '#333333',
  physicalLand: '#e8e3cc',
  river: '#2f7fc1',
};
const BORDER_WIDTH = 1.2;

export function pathElement(d, attributes) {
  const list = Object.entries(attributes).map(([key, value]) => ` ${key}="${value}"`).join('');
  return d ? `<path d="${d}"${list}/>` : '';
}

export function document(map, body, extra = '') {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${map.width}" height="${map.height}" `
    + `viewBox="0 0 ${map.width} ${map.height}"${extra}>${body.join('')}</svg>`;
}

function landColour(map, code) {
  if (code === 'AQ') return STYLE.ice;
  return map.isFocusCountry(code) ? STYLE.focusLand : STYLE.otherLand;
}

export function background(map, path) {
  if (map.frame !== 'sphere') return [`<rect width="100%" height="100%" fill="${STYLE.sea}"/>`];
  return [
    `<rect width="100%" height="100%" fill="${STYLE.outside}"/>`,
    pathElement(path({ type: 'Sphere' }), { fill: STYLE.sea, stroke: STYLE.border, 'stroke-width': 1 }),
  ];
}

const lineStyle = (colour, width) => ({
  fill: 'none', stroke: colour, 'stroke-width': width, 'stroke-linejoin': 'round',
});

const onTheAntimeridian = ([lon]) => Math.abs(lon) > 179.9999;

// Kashmir's lines of control: India's borders with Pakistan and China between these parallels and
// meridians run where the countries hold the land, not where a treaty puts them, and are drawn
// dashed as Polish atlases draw them (the border with Pakistan south of it is a border).
const KASHMIR = { south: 32.5, west: 73, east: 80.5 };
const HELD_APART = [['IN', 'PK'], ['IN', 'CN']];
const inKashmir = ([lon, lat]) => lat > KASHMIR.south && lon > KASHMIR.west && lon < KASHMIR.east;
const codeOf = (geometry) => geometry?.properties?.iso_a2;
const isHeldApart = (a, b) => HELD_APART.some(([x, y]) => (codeOf(a) === x && codeOf(b) === y) || (codeOf(a) === y && codeOf(b) === x));

// The lines of a mesh cut into runs of the segments `keeps` takes.
function runsOf(lines, keeps) {
  const runs = [];
  for (const line of lines) {
    let run = [line[0]];
    for (const point of line.slice(1)) {
      if (!keeps(run.at(-1), point)) {
        if (run.length > 1) runs.push(run);
        run = [];
      }
      run.push(point);
    }
    if (run.length > 1) runs.push(run);
  }
  return { type: 'MultiLineString', coordinates: runs };
}

const isCut = (a, b) => onTheAntimeridian(a) && onTheAntimeridian(b);
const isHeldSegment = (a, b) => inKashmir(a) && inKashmir(b);

// The borders and coasts of the features, each drawn once, without the cuts that the data makes
// along the 180th meridian (Chukotka, the Aleutians), which are no border: { borders, heldLines },
// the lines of control apart.
export function borderLines(features) {
  const shapes = topology(Object.fromEntries(features.map((feature, i) => [i, feature])));
  const all = { type: 'GeometryCollection', geometries: Object.values(shapes.objects) };
  const heldApart = mesh(shapes, all, isHeldApart).coordinates;
  const others = mesh(shapes, all, (a, b) => !isHeldApart(a, b)).coordinates;
  return {
    borders: {
      type: 'MultiLineString',
      coordinates: [
        ...runsOf(others, (a, b) => !isCut(a, b)).coordinates,
        ...runsOf(heldApart, (a, b) => !isHeldSegment(a, b)).coordinates,
      ],
    },
    heldLines: runsOf(heldApart, isHeldSegment),
  };
}

const touchesTheAntimeridian = ({ geometry }) => (geometry.type === 'Polygon' ? [geometry.coordinates] : geometry.coordinates)
  .some((rings) => rings.some((ring) => ring.some(onTheAntimeridian)));

// A country's outline, without the cut along the 180th meridian across Chukotka.
const outlineOf = (country) => (touchesTheAntimeridian(country) ? borderLines([country]) : country);

// Lakes and the islands in them as one shape: the even-odd rule leaves the islands out.
export function waterElement(path, water, fill) {
  const shape = { type: 'MultiPolygon', coordinates: [...water.lakes, ...water.islands].map((p) => p.coordinates) };
  return pathElement(path(shape), { fill, 'fill-rule': 'evenodd' });
}

// The picture: sea, the land, the lakes over it, then the borders, which run on across the lakes
// as atlases draw them; on maps of divisions the divisions' borders and the country's outline.
export function pictureSvg(map, projection, countries, regions, water, countryBorders) {
  const path = geoPath(projection).digits(2);
  const body = background(map, path);
  for (const country of countries) body.push(pathElement(path(country), { fill: landColour(map, country.properties.iso_a2) }));
  // A map of one division (a voivodeship with its towns) has its neighbours for the check only.
  const divisions = map.regions.divisions ? regions.filter(map.isFocusDivision ?? (() => true)) : [];
  for (const region of divisions) body.push(pathElement(path(region), { fill: STYLE.focusLand }));
  body.push(waterElement(path, water, STYLE.sea));
  body.push(pathElement(path(countryBorders.borders), lineStyle(STYLE.border, BORDER_WIDTH)));
  body.push(pathElement(path(countryBorders.heldLines), { ...lineStyle(STYLE.border, BORDER_WIDTH), 'stroke-dasharray': '4 2' }));
  if (divisions.length) body.push(pathElement(path(borderLines(divisions).borders), lineStyle(STYLE.regionBorder, BORDER_WIDTH)));
  if (map.regions.divisions) {
    for (const country of countries.filter((c) => map.isFocusCountry(c.properties.iso_a2))) {
      body.push(pathElement(path(outlineOf(country)), lineStyle(STYLE.focusBorder, 1.8)));
    }
  }
  insetBoxes(map, path, regions).forEach((inset, i) => body.push(insetElement(path, inset, water, `inset${i}`)));
  return document(map, body);
}

const INSET_PADDING = 6;

// The boxes of the map's insets (Alaska and Hawaii beside the 48 states): each division of
// `map.insets` with a little sea around it, in whole pixels.
export function insetBoxes(map, path, regions) {
  return (map.insets ?? []).map((name) => {
    const feature = regions.find((region) => region.properties.name === name);
    const [[x0, y0], [x1, y1]] = path.bounds(feature);
    return {
      feature,
      x: Math.max(0, Math.floor(x0) - INSET_PADDING),
      y: Math.max(0, Math.floor(y0) - INSET_PADDING),
      right: Math.min(map.width, Math.ceil(x1) + INSET_PADDING),
      bottom: Math.min(map.height, Math.ceil(y1) + INSET_PADDING),
    };
  });
}

// An inset on a plain sea in its own frame: the division alone, with its lakes, over whatever
// the main map draws under the box.
function insetElement(path, inset, water, id) {
  const box = `x="${inset.x}" y="${inset.y}" width="${inset.right - inset.x}" height="${inset.bottom - inset.y}"`;
  return `<clipPath id="${id}"><rect ${box}/></clipPath><g clip-path="url(#${id})">`
    + `<rect ${box} fill="${STYLE.sea}"/>`
    + pathElement(path(inset.feature), { fill: STYLE.focusLand })
    + waterElement(path, water, STYLE.sea)
    + pathElement(path(inset.feature), lineStyle(STYLE.focusBorder, 1.8))
    + `</g><rect ${box} fill="none" stroke="${STYLE.focusBorder}" stroke-width="1.5"/>`;
}

const NOTHING = '#000000';

// A flat-colour, unsmoothed picture of the regions' land alone, for checking where points fall:
// each region in the colour of its index, the parts of one region in one colour, lakes in none.
export function regionSvg(map, projection, regions, water) {
  const path = geoPath(projection).digits(2);
  const body = [`<rect width="100%" height="100%" fill="${NOTHING}"/>`];
  regions.forEach((region) => {
    body.push(pathElement(path(region), { fill: regionColour(regionIndexOf(map, regions, map.regions.key(region))) }));
  });
  body.push(waterElement(path, water, NOTHING));
  return document(map, body, ' shape-rendering="crispEdges"');
}

// Some land alone, in the colour of region 0 on nothing, unsmoothed: which pixels a map draws of it.
export function landSvg(map, projection, features) {
  const path = geoPath(projection).digits(2);
  const body = [`<rect width="100%" height="100%" fill="${NOTHING}"/>`];
  features.forEach((feature) => body.push(pathElement(path(feature), { fill: regionColour(0) })));
  return document(map, body, ' shape-rendering="crispEdges"');
}

// Each lake's water in the colour of its index, for checking that the picture shows it as water.
export function lakeSvg(map, projection, water) {
  const path = geoPath(projection).digits(2);
  const body = [`<rect width="100%" height="100%" fill="${NOTHING}"/>`];
  water.lakes.forEach((lake, i) => body.push(pathElement(path(lake), { fill: regionColour(i) })));
  water.islands.forEach((island) => body.push(pathElement(path(island), { fill: NOTHING })));
  return document(map, body, ' shape-rendering="crispEdges"');
}
