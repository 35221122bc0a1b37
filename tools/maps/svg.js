// Draws a map as SVG, one SVG unit per image pixel.
import { geoPath } from 'd3-geo';
import { regionColour, regionIndexOf } from './regions.js';

const STYLE = {
  sea: '#b4daf2',
  outside: '#ffffff',
  focusLand: '#f3e7c4',
  otherLand: '#dedfd2',
  ice: '#f6f8f8',
  border: '#7f7f7f',
  regionBorder: '#a08e6e',
  focusBorder: '#4d4d4d',
};

function pathElement(d, attributes) {
  const list = Object.entries(attributes).map(([key, value]) => ` ${key}="${value}"`).join('');
  return d ? `<path d="${d}"${list}/>` : '';
}

function document(map, body, extra = '') {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${map.width}" height="${map.height}" `
    + `viewBox="0 0 ${map.width} ${map.height}"${extra}>${body.join('')}</svg>`;
}

function landColour(map, code) {
  if (code === 'AQ') return STYLE.ice;
  return map.isFocusCountry(code) ? STYLE.focusLand : STYLE.otherLand;
}

function background(map, path) {
  if (map.frame !== 'sphere') return [`<rect width="100%" height="100%" fill="${STYLE.sea}"/>`];
  return [
    `<rect width="100%" height="100%" fill="${STYLE.outside}"/>`,
    pathElement(path({ type: 'Sphere' }), { fill: STYLE.sea, stroke: STYLE.border, 'stroke-width': 1 }),
  ];
}

const lineStyle = (colour, width) => ({
  fill: 'none', stroke: colour, 'stroke-width': width, 'stroke-linejoin': 'round',
});

// The picture: sea, countries, and the map's own regions when they are not countries.
export function pictureSvg(map, projection, countries, regions) {
  const path = geoPath(projection).digits(2);
  const body = background(map, path);
  for (const country of countries) {
    const code = country.properties.iso_a2;
    body.push(pathElement(path(country), { ...lineStyle(STYLE.border, 0.8), fill: landColour(map, code) }));
  }
  if (map.regions.divisions) {
    for (const region of regions) {
      body.push(pathElement(path(region), { ...lineStyle(STYLE.regionBorder, 1), fill: STYLE.focusLand }));
    }
    for (const country of countries.filter((c) => map.isFocusCountry(c.properties.iso_a2))) {
      body.push(pathElement(path(country), lineStyle(STYLE.focusBorder, 1.6)));
    }
  }
  return document(map, body);
}

// A flat-colour, unsmoothed picture of the regions alone, for checking where points fall:
// each region in the colour of its index, the parts of one region in one colour.
export function regionSvg(map, projection, regions) {
  const path = geoPath(projection).digits(2);
  const body = [`<rect width="100%" height="100%" fill="#000000"/>`];
  regions.forEach((region) => {
    body.push(pathElement(path(region), { fill: regionColour(regionIndexOf(map, regions, map.regions.key(region))) }));
  });
  return document(map, body, ' shape-rendering="crispEdges"');
}
