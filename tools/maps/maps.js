// The maps of the starter library, in catalogue order.
import {
  geoAlbers, geoAlbersUsa, geoAzimuthalEqualArea, geoConicConformal, geoConicEqualArea, geoNaturalEarth1,
  geoTransverseMercator,
} from 'd3-geo';
import polska from './places/polska.js';
import europa from './places/europa.js';
import swiat from './places/swiat.js';
import europaSrodkowa from './places/europa_srodkowa.js';
import * as continents from './places/panstwa.js';
import * as divisionNames from './places/podzialy.js';
import { typable } from './names.js';
import {
  COUNTRIES, capitals, cities, countries, divisions, divisionsOf, focusOn, largestCities,
} from './kinds.js';

const CENTRAL_EUROPE = ['AT', 'CH', 'CZ', 'DE', 'HU', 'LI', 'PL', 'SI', 'SK'];
const without = (codes, leftOut) => codes.filter((code) => !leftOut.includes(code));

// Poland's national grid uses a transverse Mercator on 19 deg E.
const POLAND = {
  width: 1000,
  height: 900,
  projection: () => geoTransverseMercator().rotate([-19, 0]),
  frame: [[14.1, 49.0], [24.2, 49.0], [14.1, 54.9], [24.2, 54.9]],
  isFocusCountry: focusOn(['PL']),
};

// Lambert azimuthal equal-area on 10 deg E, 52 deg N, the usual projection for all of Europe.
const EUROPE = {
  width: 1100,
  height: 1000,
  projection: () => geoAzimuthalEqualArea().rotate([-10, -52]),
  // Iceland, the North Cape, the Urals' foreland, Cyprus, Malta and Portugal.
  frame: [
    [-24.6, 65.5], [-22, 66.6], [-13.5, 65.2], [25.8, 71.25], [31.5, 70.4], [41, 67], [43, 56], [41, 45],
    [36.5, 36.2], [34.7, 34.55], [24.5, 34.8], [14.2, 35.8], [-9.6, 36.9], [-9.6, 42], [-10.5, 52],
  ],
  isFocusCountry: focusOn(continents.EUROPA),
};

const WORLD = {
  width: 1600,
  height: 832,
  projection: () => geoNaturalEarth1(),
  frame: 'sphere',
  isFocusCountry: () => true,
};

// Lambert azimuthal equal-area on each continent's middle, as atlases draw the continents.
const ASIA = {
  width: 1600,
  height: 1000,
  projection: () => geoAzimuthalEqualArea().rotate([-90, -35]),
  // Anatolia, Cyprus, Yemen, Oman, Sri Lanka, Sumatra, Java, Timor, New Guinea's border, Hokkaido,
  // Kamchatka's south, northern Kazakhstan; Siberia's north runs off the top.
  frame: [
    [26, 41.5], [32.2, 34.6], [43, 12.6], [54, 16.8], [80, 5.9], [95, 5.5], [106, -8], [125, -10.4],
    [141, -9], [146, 43.5], [156.7, 51], [70, 55.4],
  ],
  isFocusCountry: focusOn(continents.AZJA),
};

const AFRICA = {
  width: 1000,
  height: 1000,
  projection: () => geoAzimuthalEqualArea().rotate([-17, -2]),
  // Cape Verde, Tangier, Bizerte, the Sinai, Cape Guardafui, the Seychelles, Mauritius,
  // the Cape of Good Hope.
  frame: [
    [-25.4, 17.1], [-25.4, 14.8], [-5.8, 35.8], [9.9, 37.35], [34.9, 31.4], [51.3, 11.8], [55.8, -4.8],
    [57.8, -20.5], [18.5, -34.9], [8.4, 0],
  ],
  isFocusCountry: focusOn(continents.AFRYKA),
};

const NORTH_AMERICA = {
  width: 1100,
  height: 1000,
  projection: () => geoAzimuthalEqualArea().rotate([100, -48]),
  // The Bering Strait, Alaska's north, Ellesmere Island, Greenland's east, Newfoundland,
  // the Lesser Antilles, Panama, Baja California.
  frame: [
    [-168.1, 65.6], [-156.8, 71.3], [-78, 83], [-25, 78], [-22, 70], [-52.6, 47.5], [-59.4, 13.1],
    [-61.5, 10.1], [-77.3, 7.3], [-109.5, 22.9], [-178, 51.8],
  ],
  isFocusCountry: focusOn(continents.AMERYKA_POLNOCNA),
};

// Lambert conformal conic, standard parallels 10 and 22 deg N, for the narrow lands and the isles.
const CENTRAL_AMERICA = {
  width: 1600,
  height: 1000,
  projection: () => geoConicConformal().parallels([10, 22]).rotate([75, 0]),
  // Guatemala's west, Yucatan, the Bahamas, Anguilla, Barbados, Trinidad, Panama's south.
  frame: [[-92.3, 14.5], [-90.5, 21.5], [-79.3, 27.3], [-72.7, 22.4], [-61.6, 17.7], [-59.4, 13.1],
    [-60.9, 10], [-77.4, 7.2], [-83.4, 8.5]],
  isFocusCountry: focusOn(continents.AMERYKA_SRODKOWA),
};

const SOUTH_AMERICA = {
  width: 800,
  height: 1000,
  projection: () => geoAzimuthalEqualArea().rotate([60, 20]),
  // Ecuador's coast, La Guajira, Trinidad, Suriname, Cabo Branco, Rio Grande do Sul, Cape Horn,
  // the Strait of Magellan, Peru's south.
  frame: [
    [-81.4, -4.7], [-71.7, 12.5], [-60.9, 10.8], [-54, 6], [-34.8, -7.2], [-53.3, -33.8], [-67.3, -56],
    [-75.6, -52.6], [-71.5, -30], [-80, -8],
  ],
  isFocusCountry: focusOn(continents.AMERYKA_POLUDNIOWA),
};

const OCEANIA = {
  width: 1600,
  height: 1000,
  projection: () => geoAzimuthalEqualArea().rotate([-160, 14]),
  // Australia's west, Tasmania, New Zealand's south, Tonga, Samoa, Tarawa, the Marshalls' north,
  // Palau.
  frame: [
    [113, -22], [115, -34.6], [146.8, -43.7], [166.4, -46.3], [178.6, -37.6], [-175.2, -21.3],
    [-171.4, -14.1], [172.9, 1.4], [170, 12], [134.1, 8.1], [113, -21],
  ],
  isFocusCountry: focusOn(continents.OCEANIA),
};

export default [
  {
    name: 'Polska',
    ...POLAND,
    regions: { ...divisionsOf('POL', 'voivodeships', (feature) => feature.properties.fips),
      // GeoNames' admin-1 code of a Polish city is the voivodeship's FIPS code without PL.
      cityRegion: (city) => `PL${city.adminCode}` },
    points: cities(polska),
  },
  { name: 'Europa', ...EUROPE, regions: COUNTRIES, points: cities(europa) },
  { name: 'Swiat', ...WORLD, regions: COUNTRIES, points: cities(swiat) },
  {
    name: 'Europa_Srodkowa',
    width: 1200,
    height: 1000,
    // Lambert conformal conic, standard parallels 47 and 54 deg N, centred on 15 deg E.
    projection: () => geoConicConformal().parallels([47, 54]).rotate([-15, 0]),
    // Geneva, the Oder mouth, the Baltic coast, Poland's east, Slovenia's south, Hungary's south.
    frame: [[5.9, 46.2], [8.6, 55.1], [14.2, 54.9], [24.2, 54.4], [24.2, 49.0], [15.4, 45.4], [18.8, 45.7]],
    regions: COUNTRIES,
    isFocusCountry: focusOn(CENTRAL_EUROPE),
    points: cities(europaSrodkowa),
  },
  {
    name: 'Polska_wojewodztwa',
    ...POLAND,
    regions: divisionsOf('POL', 'voivodeships'),
    points: {
      kind: 'regions',
      // GeoNames' name of each voivodeship is "Wojewodztwo Mazowieckie" and so on.
      places: (regions) => regions.map((feature) => [
        typable(feature.properties.gn_name.replace(/^Wojewodztwo /, '')), feature.properties.name]),
    },
  },
  { name: 'Europa_panstwa', ...EUROPE, regions: COUNTRIES, points: countries(continents.EUROPA) },
  { name: 'Azja_panstwa', ...ASIA, regions: COUNTRIES, points: countries(continents.AZJA) },
  { name: 'Azja_stolice', ...ASIA, regions: COUNTRIES, points: capitals(without(continents.AZJA, [...continents.NO_AGREED_CAPITAL, ...continents.LEFT_OUT_CAPITALS.AZJA])) },
  { name: 'Afryka_panstwa', ...AFRICA, regions: COUNTRIES, points: countries(continents.AFRYKA) },
  { name: 'Afryka_stolice', ...AFRICA, regions: COUNTRIES, points: capitals(without(continents.AFRYKA, continents.LEFT_OUT_CAPITALS.AFRYKA)) },
  { name: 'Ameryka_Pn_panstwa', ...NORTH_AMERICA, regions: COUNTRIES, points: countries(without(continents.AMERYKA_POLNOCNA, continents.LESSER_ANTILLES)) },
  { name: 'Ameryka_Pn_stolice', ...NORTH_AMERICA, regions: COUNTRIES, points: capitals(without(continents.AMERYKA_POLNOCNA, continents.LESSER_ANTILLES)) },
  { name: 'Ameryka_Sr_panstwa', ...CENTRAL_AMERICA, regions: COUNTRIES, points: countries(continents.AMERYKA_SRODKOWA) },
  { name: 'Ameryka_Sr_stolice', ...CENTRAL_AMERICA, regions: COUNTRIES, points: capitals(continents.AMERYKA_SRODKOWA) },
  { name: 'Ameryka_Pd_panstwa', ...SOUTH_AMERICA, regions: COUNTRIES, points: countries(continents.AMERYKA_POLUDNIOWA) },
  { name: 'Ameryka_Pd_stolice', ...SOUTH_AMERICA, regions: COUNTRIES, points: capitals(continents.AMERYKA_POLUDNIOWA) },
  { name: 'Oceania_panstwa', ...OCEANIA, regions: COUNTRIES, points: countries(without(continents.OCEANIA, continents.ATOLL_STATES)) },
  { name: 'Oceania_stolice', ...OCEANIA, regions: COUNTRIES, points: capitals(without(continents.OCEANIA, [...continents.ATOLL_STATES, ...continents.LEFT_OUT_CAPITALS.OCEANIA])) },
];
