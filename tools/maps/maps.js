// The maps of the starter library, in catalogue order.
import { geoAzimuthalEqualArea, geoConicConformal, geoNaturalEarth1, geoTransverseMercator } from 'd3-geo';
import polska from './places/polska.js';
import europa from './places/europa.js';
import swiat from './places/swiat.js';
import europaSrodkowa from './places/europa_srodkowa.js';

const EUROPE = [
  'AD', 'AL', 'AT', 'BA', 'BE', 'BG', 'BY', 'CH', 'CY', 'CZ', 'DE', 'DK', 'EE', 'ES', 'FI', 'FO', 'FR', 'GB',
  'GG', 'GI', 'GR', 'HR', 'HU', 'IE', 'IM', 'IS', 'IT', 'JE', 'LI', 'LT', 'LU', 'LV', 'MC', 'MD', 'ME', 'MK',
  'MT', 'NL', 'NO', 'PL', 'PT', 'RO', 'RS', 'RU', 'SE', 'SI', 'SK', 'SM', 'TR', 'UA', 'VA', 'XK', 'AX',
];

const CENTRAL_EUROPE = ['AT', 'CH', 'CZ', 'DE', 'HU', 'LI', 'PL', 'SI', 'SK'];

// Every map draws one layer of regions (countries or voivodeships) over the
// countries of the world. A point belongs to the region named by its city's
// GeoNames record: the country code, or for voivodeships the admin-1 code
// that Natural Earth keeps as the region's FIPS code.
export default [
  {
    name: 'Polska',
    width: 1000,
    height: 900,
    // Poland's national grid uses a transverse Mercator on 19 deg E.
    projection: () => geoTransverseMercator().rotate([-19, 0]),
    frame: [[14.1, 49.0], [24.2, 49.0], [14.1, 54.9], [24.2, 54.9]],
    regions: 'voivodeships',
    regionKey: (feature) => feature.properties.fips,
    cityRegion: (city) => `PL${city.adminCode}`,
    isFocusCountry: (code) => code === 'PL',
    places: polska,
  },
  {
    name: 'Europa',
    width: 1100,
    height: 1000,
    // Lambert azimuthal equal-area on 10 deg E, 52 deg N, the usual projection for all of Europe.
    projection: () => geoAzimuthalEqualArea().rotate([-10, -52]),
    // Iceland, the North Cape, the Urals' foreland, Cyprus, Malta and Portugal.
    frame: [
      [-24.6, 65.5], [-22, 66.6], [-13.5, 65.2], [25.8, 71.25], [31.5, 70.4], [41, 67], [43, 56], [41, 45],
      [36.5, 36.2], [34.7, 34.55], [24.5, 34.8], [14.2, 35.8], [-9.6, 36.9], [-9.6, 42], [-10.5, 52],
    ],
    regions: 'countries',
    regionKey: (feature) => feature.properties.iso_a2,
    cityRegion: (city) => city.country,
    isFocusCountry: (code) => EUROPE.includes(code),
    places: europa,
  },
  {
    name: 'Swiat',
    width: 1600,
    height: 832,
    projection: () => geoNaturalEarth1(),
    frame: 'sphere',
    regions: 'countries',
    regionKey: (feature) => feature.properties.iso_a2,
    cityRegion: (city) => city.country,
    isFocusCountry: () => true,
    places: swiat,
  },
  {
    name: 'Europa_Srodkowa',
    width: 1200,
    height: 1000,
    // Lambert conformal conic, standard parallels 47 and 54 deg N, centred on 15 deg E.
    projection: () => geoConicConformal().parallels([47, 54]).rotate([-15, 0]),
    // Geneva, the Oder mouth, the Baltic coast, Poland's east, Slovenia's south, Hungary's south.
    frame: [[5.9, 46.2], [8.6, 55.1], [14.2, 54.9], [24.2, 54.4], [24.2, 49.0], [15.4, 45.4], [18.8, 45.7]],
    regions: 'countries',
    regionKey: (feature) => feature.properties.iso_a2,
    cityRegion: (city) => city.country,
    isFocusCountry: (code) => CENTRAL_EUROPE.includes(code),
    places: europaSrodkowa,
  },
];
