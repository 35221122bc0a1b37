// The maps of the starter library, in catalogue order.
import {
  geoAlbers, geoAlbersUsa, geoPath, geoAzimuthalEqualArea, geoConicConformal, geoConicConformalRaw, geoNaturalEarth1,
  geoTransverseMercator,
} from 'd3-geo';
import polska from './places/polska.js';
import polskaMiasta from './places/polska_miasta.js';
import europa from './places/europa.js';
import swiat from './places/swiat.js';
import europaSrodkowa from './places/europa_srodkowa.js';
import krajeBaltyckie from './places/kraje_baltyckie.js';
import * as continents from './places/panstwa.js';
import * as divisionNames from './places/podzialy.js';
import * as seatTables from './places/siedziby.js';
import { typable } from './names.js';
import { projectionWithMovedBox } from './projection.js';
import { NO_REGION_POINTS, continentsOf } from './physical.js';
import {
  CIESNINY_EUROPY, KONTYNENTY, MORZA_EUROPY, MORZA_SWIATA, OCEANY,
} from './places/oceany.js';
import {
  RZEKI_AFRYKI, RZEKI_AMERYKI_POLNOCNEJ, RZEKI_AMERYKI_POLUDNIOWEJ, RZEKI_AZJI, RZEKI_EUROPY, RZEKI_POLSKI,
  RZEKI_AUSTRALII, RZEKI_SWIATA,
} from './places/rzeki.js';
import {
  JEZIORA_AFRYKI, JEZIORA_AMERYKI_POLNOCNEJ, JEZIORA_AMERYKI_POLUDNIOWEJ, JEZIORA_AZJI, JEZIORA_EUROPY, JEZIORA_POLSKI, JEZIORA_SWIATA,
} from './places/jeziora.js';
import { GORY_EUROPY, GORY_POLSKI, GORY_SWIATA } from './places/gory.js';
import { KRAINY_POLSKI, PARKI_NARODOWE, REGIONY_HISTORYCZNE } from './places/krainy.js';
import { PUSTYNIE_SWIATA } from './places/pustynie.js';
import { LAD_WYBRZEZA, WODY_WYBRZEZA } from './places/wybrzeze.js';
import {
  AFRYKA_FIZYCZNA, AMERYKA_POLNOCNA_FIZYCZNA, AMERYKA_POLUDNIOWA_FIZYCZNA, AUSTRALIA_FIZYCZNA, AZJA_FIZYCZNA, EUROPA_FIZYCZNA, GORY_AFRYKI, GORY_AMERYKI_POLNOCNEJ, GORY_AMERYKI_POLUDNIOWEJ, GORY_AZJI, KRAINY_EUROPY,
  POLWYSPY_AFRYKI, WYSPY_AFRYKI, WYSPY_AMERYKI_POLNOCNEJ, WYSPY_AMERYKI_POLUDNIOWEJ, POLWYSPY_AZJI, WODY_AUSTRALII, WYSPY_AUSTRALII,
  WYSPY_AZJI,
} from './places/fizyczne.js';
import {
  POLWYSPY_EUROPY, POLWYSPY_SWIATA, WYSPY_EUROPY, WYSPY_SWIATA,
} from './places/wyspy.js';
import {
  COUNTRIES, capitals, cities, countries, dissolvedDivisionsOf, divisionCapitals, divisions, divisionsByFips, divisionsOf,
  fipsWithPrefix, focusOn, largestCities, largestCitiesOf, seats,
} from './kinds.js';

// The states of a continent of places/panstwa.js with the territories its political map names.
const withTerritories = (continent) => [...continents[continent], ...(continents.TERYTORIA[continent] ?? [])];

const CENTRAL_EUROPE = ['AT', 'CH', 'CZ', 'DE', 'HU', 'LI', 'PL', 'SI', 'SK'];

// Poland's national grid uses a transverse Mercator on 19 deg E.
const POLAND = {
  width: 1000,
  height: 900,
  projection: () => geoTransverseMercator().rotate([-19, 0]),
  frame: [[14.1, 49.0], [24.2, 49.0], [14.1, 54.9], [24.2, 54.9]],
  isFocusCountry: focusOn(['PL']),
};

// Lambert azimuthal equal-area on 10 deg E, 52 deg N, the usual projection for all of Europe.
// Poland's coast from the Oder's lagoon to the Vistula's, in the national grid's projection.
const POLISH_COAST = {
  width: 1600,
  height: 700,
  projection: () => geoTransverseMercator().rotate([-19, 0]),
  frame: [[14.15, 53.6], [19.75, 53.6], [14.15, 54.85], [19.75, 54.85]],
  isFocusCountry: focusOn(['PL']),
};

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
  isFocusCountry: focusOn(withTerritories('AZJA')),
};

const WESTERN_ASIA = {
  width: 1600,
  height: 1000,
  projection: () => geoAzimuthalEqualArea().rotate([-45, -28]),
  // The Bosporus, the Greater Caucasus, Iran's east, Oman's east, Yemen's south, the Sinai.
  frame: [[26, 41.8], [46, 43.6], [61.2, 36.6], [61.6, 25.2], [59.8, 22.5], [52, 16.6], [43.4, 12.6],
    [32.5, 29.5], [32.2, 31.3]],
  isFocusCountry: focusOn(continents.AZJA_ZACHODNIA),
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
  // The Bering Strait, Alaska's north, Ellesmere Island, Greenland's north (Cape Morris Jesup) and
  // north-east (Nordostrundingen), Newfoundland, the Lesser Antilles, Panama's east and south, Baja
  // California.
  frame: [
    [-168.1, 65.6], [-156.8, 71.3], [-78, 83], [-33.4, 83.7], [-11.3, 81.5], [-22, 70], [-52.6, 47.5], [-59.4, 13.1],
    [-61.5, 10.1], [-77.3, 7.3], [-81.8, 7.2], [-109.5, 22.9], [-178, 51.8],
  ],
  isFocusCountry: focusOn(withTerritories('AMERYKA_POLNOCNA')),
};

// Lambert conformal conic, standard parallels 10 and 22 deg N, for the narrow lands and the isles.
const CENTRAL_AMERICA = {
  width: 1600,
  height: 1000,
  projection: () => geoConicConformal().parallels([10, 22]).rotate([75, 0]),
  // Guatemala's west, Yucatan, the Bahamas, Anguilla, Barbados, Trinidad, Panama's south.
  frame: [[-92.3, 14.5], [-90.5, 21.5], [-79.3, 27.3], [-72.7, 22.4], [-61.6, 17.7], [-59.4, 13.1],
    [-60.9, 10], [-77.4, 7.2], [-83.4, 8.5]],
  isFocusCountry: focusOn(withTerritories('AMERYKA_SRODKOWA')),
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
  isFocusCountry: focusOn(withTerritories('AMERYKA_POLUDNIOWA')),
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

const USA = {
  width: 1600,
  height: 1000,
  // The USA's own composite: Albers equal-area conics for the 48 states, Alaska and Hawaii,
  // the last two in boxes below the first, as American atlases draw them.
  projection: () => geoAlbersUsa(),
  // Washington's and Maine's corners, Maine's east, Florida's and Texas' south, San Diego, Cape
  // Mendocino, Hawaii, Alaska.
  frame: [[-124.7, 48.4], [-67, 47.3], [-66.95, 44.8], [-124.4, 40.4], [-80.1, 25.1], [-97.4, 25.9], [-117.1, 32.5], [-160.2, 22.2],
    [-154.8, 19.5], [-168, 65.6], [-141, 69.6], [-130, 55]],
  isFocusCountry: focusOn(['US']),
  // Drawn in frames on a plain sea, over the Pacific and Mexico the main map would show there.
  insets: ['Alaska', 'Hawaii'],
};

// Albers equal-area conic for the 48 states, standard parallels 29.5 and 45.5 deg N.
const LOWER_48 = {
  width: 1600,
  height: 1000,
  projection: () => geoAlbers().parallels([29.5, 45.5]).rotate([96, 0]),
  // Cape Flattery, Maine's north and east, the Keys, Brownsville, San Diego, Cape Mendocino.
  frame: [[-124.7, 48.4], [-67, 47.3], [-66.95, 44.8], [-80.1, 25.1], [-97.4, 25.9], [-117.1, 32.5], [-124.4, 40.4]],
  isFocusCountry: focusOn(['US']),
  // Alaska and Hawaii are on USA_stany, in their own frames.
  beyondTheFrame: ['Honolulu', 'Anchorage'],
};

// A Lambert conformal conic of a country: standard parallels, central meridian, the
// corners of the box the country fills.
function conicOf(focus, parallels, meridian, [west, south, east, north], width, height) {
  return {
    width,
    height,
    projection: () => geoConicConformal().parallels(parallels).rotate([-meridian, 0]),
    frame: [[west, south], [east, south], [west, north], [east, north], [meridian, north], [meridian, south]],
    isFocusCountry: focusOn([focus]),
  };
}

const GERMANY = conicOf('DE', [48.67, 53.67], 10.5, [5.87, 47.27, 15.04, 55.06], 800, 1000);
const AUSTRIA = conicOf('AT', [46, 49], 13.33, [9.53, 46.37, 17.16, 49.02], 1300, 700);
const CANADA = {
  ...conicOf('CA', [49, 77], -91.87, [-141, 41.7, -52.6, 83.1], 1100, 1000),
  // Statistics Canada's Lambert conic; the frame follows the border, Haida Gwaii and the Arctic coast.
  frame: [[-141, 60], [-141, 69.6], [-133.1, 53.6], [-131.1, 52], [-125, 48.3], [-95, 49], [-82.5, 41.7], [-67, 44.5], [-52.6, 47.5],
    [-64, 60.3], [-61, 66.6], [-70, 82.5], [-95, 82], [-120, 76.5], [-125.5, 72]],
};
const AUSTRALIA = {
  ...conicOf('AU', [-18, -36], 134, [113, -43.7, 153.6, -10.7], 1100, 1000),
  // Geoscience Australia's Lambert conic; Cape York, Tasmania, Shark Bay.
  frame: [[113.2, -22], [113.2, -26.5], [115, -34.5], [146.8, -43.7], [153.6, -28.6], [142.5, -10.7],
    [129, -11], [136.8, -11.9]],
};
const MEXICO = {
  ...conicOf('MX', [17.5, 29.5], -102, [-117.1, 14.5, -86.7, 32.7], 1400, 1000),
  // INEGI's Lambert conic; Tijuana, Ciudad Juarez, Matamoros, Cancun, Chiapas, Cabo San Lucas.
  frame: [[-117.1, 32.7], [-114.7, 32.7], [-106.5, 31.8], [-97.1, 25.9], [-86.7, 21.5], [-88, 18.5],
    [-92.2, 14.5], [-105, 19], [-109.9, 22.8], [-115, 28]],
};
const UKRAINE = {
  ...conicOf('UA', [45, 50], 31, [22.1, 44.4, 40.2, 52.4], 1400, 1000),
  frame: [[22.1, 48.4], [24.6, 51.9], [33.4, 52.4], [40.2, 49.6], [39.8, 47.8], [36.5, 45.2], [33.4, 44.4],
    [29.8, 45.3], [23.9, 47.9]],
};
const CZECHIA = conicOf('CZ', [49, 50.5], 15.5, [12.09, 48.55, 18.86, 51.06], 1400, 820);
// Lambert-93's parallels and meridian, France's own conic; Corsica in view.
const FRANCE = conicOf('FR', [44, 49], 3, [-4.8, 41.3, 9.6, 51.1], 1000, 1000);
const SPANISH_CONIC = conicOf('ES', [37, 42], -3.5, [-9.3, 36, 4.4, 43.8], 1200, 900);
const SPAIN = {
  ...SPANISH_CONIC,
  // Melilla, on Africa's coast, in view; the Canary Islands lie 1,000 km south-west, off this frame.
  frame: [...SPANISH_CONIC.frame, [-2.93, 35.27]],
  beyondTheFrame: ['Las_Palmas', 'Santa_Cruz_de_Tenerife', 'La_Laguna'],
};
const GREAT_BRITAIN = {
  width: 800,
  height: 1000,
  // The British National Grid's transverse Mercator on 2 deg W.
  projection: () => geoTransverseMercator().rotate([2, 0]),
  frame: [[-8.2, 54], [-5.7, 50], [1.8, 51], [1.8, 52.9], [-1.3, 60.8], [-7.5, 58.5], [-6.2, 55.3], [-8, 55.2]],
  isFocusCountry: focusOn(['GB']),
};
const ITALY = {
  width: 850,
  height: 1000,
  // A transverse Mercator on 12.5 deg E, between the two zones of Italy's Gauss-Boaga grid.
  projection: () => geoTransverseMercator().rotate([-12.5, 0]),
  frame: [[6.6, 45.8], [12.2, 47.1], [13.9, 45.6], [18.5, 40.1], [15.6, 36.6], [12.55, 35.48], [12.4, 37.8], [8.1, 39],
    [8.2, 41.3]],
  isFocusCountry: focusOn(['IT']),
};
const ARGENTINA = {
  width: 700,
  height: 1000,
  // A transverse Mercator on 64 deg W, within Argentina's Gauss-Krueger zones.
  projection: () => geoTransverseMercator().rotate([64, 0]),
  frame: [[-73.6, -50], [-68.6, -55.1], [-63.8, -55], [-53.6, -26.2], [-65, -21.8], [-68.5, -24], [-71.9, -43]],
  isFocusCountry: focusOn(['AR']),
};
const BRAZIL = {
  width: 1000,
  height: 1000,
  projection: () => geoAzimuthalEqualArea().rotate([54, 14]),
  frame: [[-74, -7.5], [-60, 5.3], [-51, 4.4], [-34.8, -7.2], [-53.4, -33.8], [-57.6, -30.2], [-73.2, -9.4]],
  isFocusCountry: focusOn(['BR']),
};
const RUSSIA = {
  width: 1600,
  height: 1000,
  // Lambert azimuthal equal-area on 100 deg E, 62 deg N: all of Russia in one piece.
  projection: () => geoAzimuthalEqualArea().rotate([-100, -62]),
  // Kaliningrad, the Kola, Yamal, Chelyuskin, Chukotka, Kamchatka, Vladivostok, the Altai, Dagestan, Sochi.
  frame: [[19.6, 54.4], [28, 69.8], [60, 70.5], [104.3, 77.7], [180, 68.8], [-170, 66], [159, 51], [131, 42.5],
    [87.8, 49.2], [48, 41.8], [39.7, 43.4], [37.3, 44.6], [38, 47]],
  isFocusCountry: focusOn(['RU']),
};
const CHINA = {
  width: 1200,
  height: 1000,
  projection: () => geoAzimuthalEqualArea().rotate([-105, -36]),
  frame: [[73.5, 39.5], [80, 30], [97.5, 28], [108, 18.2], [122, 29], [123, 40], [134.8, 48.3], [122.5, 53.5],
    [87.5, 49.2]],
  isFocusCountry: focusOn(['CN']),
};
const JAPAN = {
  width: 1000,
  height: 1000,
  // A transverse Mercator on 137 deg E; the Ryukyu Islands run off the bottom left.
  projection: () => geoTransverseMercator().rotate([-137, 0]),
  frame: [[129.5, 33.5], [130.2, 31], [135, 33.4], [140, 35], [141.8, 45.5], [145.8, 43.3]],
  isFocusCountry: focusOn(['JP']),
  beyondTheFrame: ['Naha'],
};

// Lambert conformal conic, standard parallels 40 and 46 deg N, centred on 21 deg E.
const BALKANS = {
  width: 1300,
  height: 1000,
  projection: () => geoConicConformal().parallels([40, 46]).rotate([-21, 0]),
  // Slovenia's west, Moldova's north, the Danube delta, Thrace, Crete, Albania's coast.
  frame: [[13.4, 46.5], [27.5, 48.5], [29.8, 45.2], [28, 41.5], [26.3, 34.9], [23.5, 34.9], [19.3, 41.8]],
  isFocusCountry: focusOn(continents.BALKANY),
};

const BALTIC_STATES = {
  width: 900,
  height: 1000,
  // Lambert conformal conic, standard parallels 55 and 58.5 deg N, centred on 24 deg E.
  projection: () => geoConicConformal().parallels([55, 58.5]).rotate([-24, 0]),
  // Estonia's north-east, north coast and west, Latvia's east, Lithuania's south and coast.
  frame: [[28.2, 59.5], [25.7, 59.7], [21.8, 59.3], [28.2, 56.2], [23.5, 53.9], [20.9, 55.5]],
  isFocusCountry: focusOn(['EE', 'LV', 'LT']),
};

const WEST_AFRICA = {
  width: 1600,
  height: 1000,
  projection: () => geoAzimuthalEqualArea().rotate([5, -14]),
  // Cape Verde, Mauritania's north, Mali's and Niger's north, Niger's east, Lake Chad, the Niger
  // delta, Cape Palmas.
  frame: [[-25.4, 17.1], [-17, 24], [-8.7, 27.3], [-4.8, 25], [12, 23.5], [16, 20.4], [14.7, 13], [6, 4.2], [-7.6, 4.3]],
  isFocusCountry: focusOn(continents.AFRYKA_ZACHODNIA),
};

const EAST_AFRICA = {
  width: 1000,
  height: 1000,
  projection: () => geoAzimuthalEqualArea().rotate([-36, -2]),
  // Eritrea, Djibouti, Cape Guardafui, Tanzania's south (the Ruvuma), Lake Tanganyika, South Sudan's
  // west.
  frame: [[38.5, 18], [43.4, 12.7], [51.3, 11.8], [40.4, -10.5], [37.4, -11.75], [34.9, -11.6], [30, -8.5], [24, 8.6]],
  isFocusCountry: focusOn(continents.AFRYKA_WSCHODNIA),
};

const SOUTHERN_AFRICA = {
  width: 1600,
  height: 1000,
  projection: () => geoAzimuthalEqualArea().rotate([-28, 22]),
  // The Cape, Namibia's coast, Zambia's north, Malawi's north, Madagascar's north and south, Cape
  // Agulhas.
  frame: [[18.4, -34.4], [11.7, -17.3], [29, -8.2], [34, -9.4], [49.3, -11.9], [47, -25.6], [27, -34], [20, -34.83]],
  isFocusCountry: focusOn(continents.AFRYKA_POLUDNIOWA),
};

// The microstates of Europe with their neighbours' capitals. Vatican City is 4 px from Rome, which
// stays beside it (a pupil learns that the one lies inside the other): the map needs the view
// zoomed in 8 times there.
const MICROSTATES = {
  width: 1300,
  height: 1000,
  projection: () => geoConicConformal().parallels([43, 48]).rotate([-9, 0]),
  // Andorra, Luxembourg, Vienna, Austria's east (Burgenland), Ljubljana, Rome.
  frame: [[1.4, 42.4], [5.7, 50.2], [16.6, 48.3], [17.16, 47.9], [14.6, 45.9], [12.4, 41.8]],
  isFocusCountry: focusOn(continents.MIKROPANSTWA),
};

// The island states of the Pacific, on a larger scale than Oceania's, so that the capitals on
// atolls (Tarawa, Funafuti, Yaren, Majuro) have land under them.
const PACIFIC_ISLANDS = {
  width: 1600,
  height: 1000,
  projection: () => geoAzimuthalEqualArea().rotate([-172, 5]),
  // Palau, the Marshalls' north, Samoa, Tonga, Vanuatu's south, the Solomons' west.
  frame: [[134.1, 8.1], [171, 12], [-171.4, -13.6], [-175.2, -21.3], [169.5, -20.3], [155.5, -7]],
  isFocusCountry: focusOn(continents.WYSPY_PACYFIKU),
};

// Spain's conic with the Canary Islands moved from 1,000 km south-west into the sea west of
// Morocco, drawn in a frame as an inset: El Hierro, Lanzarote, Galicia, Cap de Creus, Menorca,
// Cabo de Gata, Tarifa.
const SPAIN_WITH_CANARY_INSET = {
  ...SPAIN,
  width: 1340,
  height: 1000,
  projection: () => projectionWithMovedBox(
    geoConicConformalRaw(37 * (Math.PI / 180), 42 * (Math.PI / 180)), -3.5, [[-18.4, 27.5], [-13.3, 29.5]], [6.2, 6.8],
  ),
  frame: [[-18.2, 27.6], [-13.4, 29.4], [-18.2, 29.4], [-13.4, 27.6], [-9.3, 43.8], [3.3, 42.3], [4.4, 40], [-2, 36.7],
    [-5.6, 36]],
  beyondTheFrame: [],
  insets: ['Wyspy Kanaryjskie'],
};

// Each unit's division by the lookup; a unit it does not know stops the build, unless the map
// leaves it off on purpose.
const divisionBy = (lookup, isOffTheMap = () => false) => (unit) => {
  if (isOffTheMap(unit)) return undefined;
  const division = lookup(unit.properties);
  if (!division) throw new Error(`no division for ${unit.properties.name} (${unit.properties.fips})`);
  return division;
};

// Each Polish city checked against its voivodeship's land.
const CITIES_BY_VOIVODESHIP = divisionsByFips('POL', 'voivodeships', fipsWithPrefix('PL'));

// France's regions, Italy's and Spain's communities, merged from the layer's smaller units.
const FRENCH_REGIONS = dissolvedDivisionsOf('FRA', 'regions', divisionBy((unit) => divisionNames.REGIONY_FRANCJI[unit.fips],
  (unit) => divisionNames.DEPARTAMENTY_ZAMORSKIE.includes(unit.properties.name)));
const ITALIAN_REGIONS = dissolvedDivisionsOf('ITA', 'regions', divisionBy((unit) => divisionNames.REGIONY_WLOCH[
  divisionNames.PROWINCJE_WLOCH_POZA_KODEM[unit.name] ?? unit.fips]));
const SPANISH_COMMUNITIES = dissolvedDivisionsOf('ESP', 'autonomous communities', divisionBy((unit) => divisionNames.WSPOLNOTY_HISZPANII[
  divisionNames.PROWINCJE_HISZPANII_POZA_KODEM[unit.name] ?? unit.fips]));

// The voivodeships: FIPS code, name, the extent of the land, [west, south, east, north], and the
// towns GeoNames files under the voivodeship with coordinates elsewhere.
const VOIVODESHIPS = [
  ['PL72', 'Dolnoslaskie', [14.81, 50.09, 17.72, 51.77]],
  ['PL73', 'Kujawsko-Pomorskie', [17.3, 52.28, 19.75, 53.7]],
  ['PL74', 'Lodzkie', [18.06, 50.8, 20.67, 52.33]],
  ['PL75', 'Lubelskie', [21.65, 50.31, 24.14, 52.29]],
  ['PL76', 'Lubuskie', [14.54, 51.4, 16.37, 53.11]],
  // A Sulecin (GeoNames 3084237) in Lubuskie.
  ['PL77', 'Malopolskie', [19.11, 49.17, 21.51, 50.48], ['Sulecin']],
  ['PL78', 'Mazowieckie', [19.3, 51.01, 23.09, 53.44]],
  ['PL79', 'Opolskie', [16.94, 49.97, 18.66, 51.15]],
  ['PL80', 'Podkarpackie', [21.22, 48.99, 23.66, 50.83]],
  ['PL81', 'Podlaskie', [21.52, 52.29, 23.92, 54.4]],
  ['PL82', 'Pomorskie', [16.79, 53.43, 19.76, 54.84]],
  ['PL83', 'Slaskie', [18.02, 49.39, 19.97, 51.04]],
  ['PL84', 'Swietokrzyskie', [19.74, 50.17, 21.85, 51.29]],
  ['PL85', 'Warminsko-Mazurskie', [19.13, 53.09, 22.81, 54.43]],
  ['PL86', 'Wielkopolskie', [15.83, 51.07, 19.08, 53.59]],
  ['PL87', 'Zachodniopomorskie', [14.12, 52.6, 17.06, 54.58]],
];

// One voivodeship's 40 largest towns, and every other town of more than 5,000 people up to 60 (the
// populous south and west have more), 20 px apart, the map named by the voivodeship alone (a longer
// name would run into the chooser row's icons). It is drawn large on Poland's national grid,
// 1000 px high and as wide as its shape asks (at most 1600 px). The other voivodeships are plain
// land, but a town is still checked against them.
function voivodeshipTowns([fips, name, [west, south, east, north], misfiled = []]) {
  const projection = () => geoTransverseMercator().rotate([-19, 0]);
  const frame = [[west, south], [east, south], [west, north], [east, north], [(west + east) / 2, north]];
  const [[x0, y0], [x1, y1]] = geoPath(projection()).bounds({ type: 'MultiPoint', coordinates: frame });
  return {
    name,
    group: 'Polska',
    width: Math.min(1600, Math.round((1000 * (x1 - x0)) / (y1 - y0))),
    height: 1000,
    projection,
    frame,
    isFocusCountry: () => false,
    isFocusDivision: (feature) => feature.properties.fips === fips,
    regions: CITIES_BY_VOIVODESHIP,
    points: largestCities('PL', 40, {
      spacing: 20, adminCode: fips.slice(2), onePerMunicipality: true, thenEveryPlaceOver: 5000, atMost: 60,
    }),
    beyondTheFrame: misfiled,
    // The data's borders are generalised by a few kilometres, some 40 px at this scale: a town
    // within that of its voivodeship is moved onto its land.
    nudgeRadius: 40,
  };
}

// Europe's side of the countries on two continents, as Polish school atlases draw the border:
// Turkey's East Thrace, west of the Bosporus, and Russia west of the Urals (taken as 60 deg E)
// and north of the Kerch Strait and the Kuma-Manych Depression, taken as the line from the Don's
// mouth to the Kuma's (Krasnodar and Stavropol are in Asia by it).
const DON_MOUTH = [39.3, 47.1];
const KUMA_MOUTH = [47.0, 44.8];
const URALS = 60;
function isInEurope(city) {
  const [lon, lat] = city.loc.coordinates;
  if (city.country === 'TR') return lon < 29.05 && lat > 40.6;
  if (city.country !== 'RU') return true;
  if (lon > URALS) return false;
  const along = Math.min(1, Math.max(0, (lon - DON_MOUTH[0]) / (KUMA_MOUTH[0] - DON_MOUTH[0])));
  return lat > DON_MOUTH[1] + along * (KUMA_MOUTH[1] - DON_MOUTH[1]);
}

// The countries whose GeoNames names are transcriptions from Cyrillic or Greek.
const TRANSCRIBED_NAMES = ['BG', 'BY', 'GR', 'MK', 'RS', 'RU', 'UA'];

const WORLD_COUNTRIES = [...new Set(Object.values(continents).filter(Array.isArray).flat())];

// Lambert conformal conics of single countries, as conicOf fits them.
const NETHERLANDS = conicOf('NL', [51.5, 53], 5.3, [3.3, 50.7, 7.3, 53.6], 900, 1000);
const BELGIUM = conicOf('BE', [50, 51], 4.5, [2.5, 49.45, 6.45, 51.55], 1200, 960);
const SWITZERLAND = conicOf('CH', [46, 47.5], 8.2, [5.9, 45.8, 10.55, 47.85], 1400, 880);
const SLOVAKIA = conicOf('SK', [48, 49.5], 19.5, [16.8, 47.7, 22.6, 49.65], 1600, 780);
const HUNGARY = conicOf('HU', [46, 48], 19.5, [16.1, 45.7, 22.95, 48.6], 1500, 920);
// Okinawa's main island in view; the Sakishima Islands run off the bottom left.
const JAPAN_WITH_OKINAWA = { ...JAPAN, frame: [...JAPAN.frame, [127.6, 26.05]] };
const NIGERIA = conicOf('NG', [6, 12], 8.5, [2.65, 4.25, 14.7, 13.9], 1200, 1000);
const LITHUANIA = conicOf('LT', [54.5, 56], 24, [20.9, 53.85, 26.9, 56.5], 1300, 950);
const COLOMBIA = conicOf('CO', [0, 8], -73.5, [-79.1, -4.3, -66.8, 12.5], 800, 1000);
const PERU = conicOf('PE', [-16, -4], -75.5, [-81.4, -18.4, -68.6, -0.03], 800, 1000);
const BELARUS = conicOf('BY', [52, 55.5], 28, [23.1, 51.2, 32.8, 56.2], 1200, 1000);
const SOUTH_AFRICA = conicOf('ZA', [-32, -25], 25, [16.4, -34.9, 32.95, -22.1], 1150, 1000);
const PORTUGAL = conicOf('PT', [38, 41.5], -8, [-9.55, 36.9, -6.15, 42.2], 700, 1000);
const VENEZUELA = conicOf('VE', [3, 10], -66, [-73.4, 0.6, -59.8, 12.2], 1150, 1000);
const TURKEY = conicOf('TR', [37, 41], 35, [25.6, 35.8, 44.85, 42.15], 1600, 720);
const BOLIVIA = conicOf('BO', [-20, -12], -64.5, [-69.75, -22.95, -57.4, -9.6], 900, 1000);
// The mainland; the Galapagos lie 1,000 km west in the Pacific.
const ECUADOR = conicOf('EC', [-3, 0], -78.2, [-81.1, -5.1, -75.15, 1.5], 920, 1000);
const URUGUAY = conicOf('UY', [-34, -31], -55.8, [-58.5, -35.05, -53.05, -30.05], 940, 1000);
const PARAGUAY = conicOf('PY', [-26, -21], -58.5, [-62.7, -27.65, -54.2, -19.25], 950, 1000);
// Cuba's main island with the Isle of Youth, on one Lambert conic along the island.
const CUBA = conicOf('CU', [20.5, 22.5], -79.5, [-85.05, 19.75, -74.05, 23.35], 1600, 560);
const GUATEMALA = conicOf('GT', [14.5, 17], -90.25, [-92.3, 13.65, -88.15, 17.85], 950, 1000);
const IRELAND = {
  width: 720,
  height: 1000,
  // The Irish Transverse Mercator's meridian, 8 deg W.
  projection: () => geoTransverseMercator().rotate([8, 0]),
  frame: [[-10.55, 51.4], [-5.9, 51.4], [-10.55, 55.45], [-5.9, 55.45]],
  isFocusCountry: focusOn(['IE']),
};

export default [
  { name: 'Polska', ...POLAND, regions: CITIES_BY_VOIVODESHIP, points: cities(polska) },
  { name: 'Europa', ...EUROPE, zoom: 2, regions: COUNTRIES, points: cities(europa) },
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
      leftOut: [],
    },
  },
  { name: 'Europa_panstwa', ...EUROPE, regions: COUNTRIES, points: countries(continents.EUROPA) },
  { name: 'Azja_panstwa', ...ASIA, regions: COUNTRIES, points: countries(withTerritories('AZJA')) },
  // Beirut is 9.8 px from Damascus: 20 px apart at 4x.
  { name: 'Azja_stolice', ...ASIA, zoom: 4, regions: COUNTRIES, points: capitals(continents.AZJA, continents.NO_AGREED_CAPITAL) },
  { name: 'Azja_Zach_panstwa', ...WESTERN_ASIA, regions: COUNTRIES, points: countries(continents.AZJA_ZACHODNIA) },
  { name: 'Azja_Zach_stolice', ...WESTERN_ASIA, regions: COUNTRIES, points: capitals(continents.AZJA_ZACHODNIA, continents.NO_AGREED_CAPITAL) },
  { name: 'Afryka_panstwa', ...AFRICA, regions: COUNTRIES, points: countries(continents.AFRYKA) },
  // Brazzaville, across the Congo from Kinshasa, is 3 px from it: 20 px apart at 8x.
  { name: 'Afryka_stolice', ...AFRICA, zoom: 8, regions: COUNTRIES, points: capitals(continents.AFRYKA) },
  // The Lesser Antilles are 10 px apart (Saint Lucia and Saint Vincent, Castries and Kingstown): 20 at 2x.
  { name: 'Ameryka_Pn_panstwa', ...NORTH_AMERICA, zoom: 2, regions: COUNTRIES, points: countries(withTerritories('AMERYKA_POLNOCNA')) },
  { name: 'Ameryka_Pn_stolice', ...NORTH_AMERICA, zoom: 2, regions: COUNTRIES, points: capitals(continents.AMERYKA_POLNOCNA) },
  { name: 'Ameryka_Sr_panstwa', ...CENTRAL_AMERICA, regions: COUNTRIES, points: countries(withTerritories('AMERYKA_SRODKOWA')) },
  { name: 'Ameryka_Sr_stolice', ...CENTRAL_AMERICA, regions: COUNTRIES, points: capitals(continents.AMERYKA_SRODKOWA) },
  { name: 'Ameryka_Pd_panstwa', ...SOUTH_AMERICA, regions: COUNTRIES, points: countries(withTerritories('AMERYKA_POLUDNIOWA')) },
  { name: 'Ameryka_Pd_stolice', ...SOUTH_AMERICA, regions: COUNTRIES, points: capitals(continents.AMERYKA_POLUDNIOWA) },
  { name: 'Oceania_panstwa', ...OCEANIA, regions: COUNTRIES, points: countries(continents.OCEANIA) },
  { name: 'Oceania_stolice', ...OCEANIA, regions: COUNTRIES, points: capitals(continents.OCEANIA) },
  // Every state and capital: the closest (Wieden and Bratyslawa, Kinszasa and Brazzaville) are
  // 3 px apart at the image's scale, so 20 px apart only when the view is zoomed in 8 times.
  { name: 'Swiat_panstwa', ...WORLD, zoom: 8, regions: COUNTRIES, points: countries(WORLD_COUNTRIES) },
  { name: 'Swiat_stolice', ...WORLD, zoom: 8, regions: COUNTRIES, points: capitals(WORLD_COUNTRIES, [...continents.NO_AGREED_CAPITAL, ...continents.LEFT_OUT_CAPITALS.SWIAT]) },
  { name: 'USA_stany', ...USA, regions: divisionsOf('USA', 'states'), points: divisions(divisionNames.STANY_USA, ['District of Columbia']) },
  { name: 'Niemcy_landy', ...GERMANY, regions: divisionsOf('DEU', 'Laender'), points: divisions(divisionNames.LANDY_NIEMIEC) },
  { name: 'Austria_kraje', ...AUSTRIA, regions: divisionsOf('AUT', 'Laender'), points: divisions(divisionNames.KRAJE_AUSTRII) },
  { name: 'Czechy_kraje', ...CZECHIA, regions: divisionsOf('CZE', 'regions'), points: divisions(divisionNames.KRAJE_CZECH) },
  { name: 'Ukraina_obwody', ...UKRAINE, regions: divisionsOf('UKR', 'oblasts'), points: divisions(divisionNames.OBWODY_UKRAINY) },
  { name: 'Kanada_prowincje', ...CANADA, regions: divisionsOf('CAN', 'provinces'), points: divisions(divisionNames.PROWINCJE_KANADY) },
  { name: 'Meksyk_stany', ...MEXICO, regions: divisionsOf('MEX', 'states'), points: divisions(divisionNames.STANY_MEKSYKU, [null]) },
  { name: 'Brazylia_stany', ...BRAZIL, regions: divisionsOf('BRA', 'states'), points: divisions(divisionNames.STANY_BRAZYLII) },
  { name: 'Argentyna_prowincje', ...ARGENTINA, regions: divisionsOf('ARG', 'provinces'), points: divisions(divisionNames.PROWINCJE_ARGENTYNY) },
  { name: 'Australia_stany', ...AUSTRALIA, regions: divisionsOf('AUS', 'states'), points: divisions(divisionNames.STANY_AUSTRALII, divisionNames.AUSTRALIAN_ISLETS) },
  { name: 'Chiny_prowincje', ...CHINA, regions: divisionsOf('CHN', 'provinces'), points: divisions(divisionNames.PROWINCJE_CHIN, divisionNames.CHINESE_ISLETS) },
  { name: 'Niemcy_miasta', ...GERMANY, regions: COUNTRIES, points: largestCities('DE', 40) },
  { name: 'Francja_miasta', ...FRANCE, regions: COUNTRIES, points: largestCities('FR', 40) },
  { name: 'Wlochy_miasta', ...ITALY, regions: COUNTRIES, points: largestCities('IT', 40) },
  { name: 'Hiszpania_miasta', ...SPAIN, regions: COUNTRIES, points: largestCities('ES', 40) },
  { name: 'W_Brytania_miasta', ...GREAT_BRITAIN, regions: COUNTRIES, points: largestCities('GB', 40) },
  { name: 'Czechy_miasta', ...CZECHIA, regions: COUNTRIES, points: largestCities('CZ', 40) },
  { name: 'Ukraina_miasta', ...UKRAINE, regions: COUNTRIES, points: largestCities('UA', 40, { onlyNamed: true }) },
  { name: 'Rosja_miasta', ...RUSSIA, regions: COUNTRIES, points: largestCities('RU', 50, { onlyNamed: true }) },
  { name: 'USA_miasta', ...LOWER_48, regions: COUNTRIES, points: largestCities('US', 50, { first: ['San Francisco'] }) },
  { name: 'Chiny_miasta', ...CHINA, regions: COUNTRIES, points: largestCities('CN', 45, { onlyNamed: true }) },
  { name: 'Japonia_miasta', ...JAPAN, regions: COUNTRIES, points: largestCities('JP', 40) },
  { name: 'Brazylia_miasta', ...BRAZIL, regions: COUNTRIES, points: largestCities('BR', 40) },
  { name: 'Balkany_panstwa', ...BALKANS, regions: COUNTRIES, points: countries(continents.BALKANY) },
  { name: 'Balkany_stolice', ...BALKANS, regions: COUNTRIES, points: capitals(continents.BALKANY) },
  { name: 'Kraje_baltyckie', ...BALTIC_STATES, regions: COUNTRIES, points: cities(krajeBaltyckie) },
  { name: 'Afryka_Zach_panstwa', ...WEST_AFRICA, regions: COUNTRIES, points: countries(continents.AFRYKA_ZACHODNIA) },
  { name: 'Afryka_Zach_stolice', ...WEST_AFRICA, regions: COUNTRIES, points: capitals(continents.AFRYKA_ZACHODNIA) },
  { name: 'Afryka_Wsch_stolice', ...EAST_AFRICA, regions: COUNTRIES, points: capitals(continents.AFRYKA_WSCHODNIA) },
  { name: 'Afryka_Pd_stolice', ...SOUTHERN_AFRICA, regions: COUNTRIES, points: capitals(continents.AFRYKA_POLUDNIOWA) },
  { name: 'Pacyfik_panstwa', ...PACIFIC_ISLANDS, regions: COUNTRIES, points: countries(continents.WYSPY_PACYFIKU) },
  { name: 'Pacyfik_stolice', ...PACIFIC_ISLANDS, regions: COUNTRIES, points: capitals(continents.WYSPY_PACYFIKU) },
  { name: 'Europa_mikropanstwa', ...MICROSTATES, zoom: 8, regions: COUNTRIES, points: capitals(continents.MIKROPANSTWA) },
  // Physical maps: the river classes drawn up to riverLevels (physical.js).
  {
    name: 'Swiat_oceany', ...WORLD, physical: true, regions: continentsOf(KONTYNENTY), points: divisions({}), seaPoints: OCEANY,
  },
  {
    name: 'Polska_rzeki', ...POLAND, physical: true, riverLevels: 4, outlined: ['PL'], regions: COUNTRIES, points: NO_REGION_POINTS, riverPoints: RZEKI_POLSKI,
  },
  {
    name: 'Swiat_rzeki', ...WORLD, physical: true, riverLevels: 2, regions: COUNTRIES, points: NO_REGION_POINTS, riverPoints: RZEKI_SWIATA,
  },
  {
    name: 'Europa_rzeki', ...EUROPE, physical: true, riverLevels: 3, regions: COUNTRIES, points: NO_REGION_POINTS, riverPoints: RZEKI_EUROPY,
  },
  {
    name: 'Europa_morza', ...EUROPE, physical: true, regions: COUNTRIES, points: NO_REGION_POINTS, seaPoints: MORZA_EUROPY,
  },
  {
    name: 'Swiat_morza', ...WORLD, physical: true, regions: COUNTRIES, points: NO_REGION_POINTS, seaPoints: MORZA_SWIATA,
  },
  {
    name: 'Polska_jeziora', ...POLAND, physical: true, smallLakes: true, riverLevels: 4, outlined: ['PL'], regions: COUNTRIES, points: NO_REGION_POINTS, lakePoints: JEZIORA_POLSKI,
  },
  {
    name: 'Europa_jeziora', ...EUROPE, physical: true, smallLakes: true, riverLevels: 2, regions: COUNTRIES, points: NO_REGION_POINTS, lakePoints: JEZIORA_EUROPY,
  },
  {
    name: 'Afryka_rzeki', ...AFRICA, physical: true, riverLevels: 3, regions: COUNTRIES, points: NO_REGION_POINTS, riverPoints: RZEKI_AFRYKI,
  },
  {
    name: 'Azja_rzeki', ...ASIA, physical: true, riverLevels: 2, regions: COUNTRIES, points: NO_REGION_POINTS, riverPoints: RZEKI_AZJI,
  },
  {
    name: 'Ameryka_Pd_rzeki', ...SOUTH_AMERICA, physical: true, riverLevels: 3, regions: COUNTRIES, points: NO_REGION_POINTS, riverPoints: RZEKI_AMERYKI_POLUDNIOWEJ,
  },
  {
    name: 'Ameryka_Pn_rzeki', ...NORTH_AMERICA, physical: true, riverLevels: 3, regions: COUNTRIES, points: NO_REGION_POINTS, riverPoints: RZEKI_AMERYKI_POLNOCNEJ,
  },
  // Divisions merged from the admin-1 layer's smaller units (places/podzialy.js).
  {
    name: 'W_Brytania_kraje',
    ...GREAT_BRITAIN,
    regions: dissolvedDivisionsOf('GBR', 'countries of the UK', divisionBy((unit) => divisionNames.KRAJE_W_BRYTANII[unit.gu_a3])),
    points: divisions({}),
  },
  {
    name: 'Francja_regiony',
    ...FRANCE,
    regions: FRENCH_REGIONS,
    points: divisions({}),
  },
  {
    name: 'Wlochy_regiony',
    ...ITALY,
    regions: ITALIAN_REGIONS,
    points: divisions({}),
  },
  {
    name: 'Hiszpania_wspolnoty',
    ...SPAIN_WITH_CANARY_INSET,
    regions: SPANISH_COMMUNITIES,
    points: divisions({}, divisionNames.HISZPANSKIE_MIASTA_AUTONOMICZNE),
  },
  {
    name: 'Rosja_okregi',
    ...RUSSIA,
    regions: dissolvedDivisionsOf('RUS', 'federal districts', divisionBy((unit) => divisionNames.OKREGI_ROSJI.get(unit.name))),
    points: divisions({}),
  },
  // Upper Silesia's cities crowd together: Bytom and Piekary Slaskie are 4 px apart at the image's scale.
  { name: 'Polska_miasta', ...POLAND, zoom: 8, regions: CITIES_BY_VOIVODESHIP, points: cities(polskaMiasta) },
  ...VOIVODESHIPS.map(voivodeshipTowns),
  {
    name: 'Europa_miasta',
    ...EUROPE,
    regions: COUNTRIES,
    points: largestCitiesOf(continents.EUROPA, 60, { within: isInEurope, onlyNamedIn: TRANSCRIBED_NAMES }),
    // Europe's cities on the Volga and before the Urals, east of the map of Europe's frame.
    beyondTheFrame: ['Samara', 'Ufa', 'Perm'],
  },
  // Land features at positions from the tables (landPoints, islandPoints), on the physical style.
  {
    name: 'Polska_gory', ...POLAND, physical: true, riverLevels: 2, outlined: ['PL'], regions: COUNTRIES, points: NO_REGION_POINTS, landPoints: GORY_POLSKI,
  },
  {
    name: 'Polska_parki', ...POLAND, physical: true, smallLakes: true, riverLevels: 2, outlined: ['PL'], regions: COUNTRIES, points: NO_REGION_POINTS, landPoints: PARKI_NARODOWE,
  },
  {
    name: 'Polska_regiony_hist', ...POLAND, physical: true, riverLevels: 2, outlined: ['PL'], regions: COUNTRIES, points: NO_REGION_POINTS, landPoints: REGIONY_HISTORYCZNE,
  },
  {
    name: 'Polska_krainy', ...POLAND, physical: true, smallLakes: true, riverLevels: 2, outlined: ['PL'], regions: COUNTRIES, points: NO_REGION_POINTS, landPoints: KRAINY_POLSKI,
  },
  {
    name: 'Europa_gory', ...EUROPE, physical: true, relief: true, riverLevels: 1, regions: COUNTRIES, points: NO_REGION_POINTS, landPoints: GORY_EUROPY,
  },
  {
    name: 'Europa_wyspy_polwyspy', ...EUROPE, physical: true, regions: COUNTRIES, points: NO_REGION_POINTS, islandPoints: WYSPY_EUROPY, landPoints: POLWYSPY_EUROPY,
  },
  {
    name: 'Swiat_gory', ...WORLD, physical: true, relief: true, regions: COUNTRIES, points: NO_REGION_POINTS, landPoints: GORY_SWIATA,
  },
  {
    name: 'Swiat_pustynie', ...WORLD, physical: true, relief: true, regions: COUNTRIES, points: NO_REGION_POINTS, landPoints: PUSTYNIE_SWIATA,
  },
  {
    name: 'Swiat_wyspy', ...WORLD, physical: true, regions: COUNTRIES, points: NO_REGION_POINTS, islandPoints: WYSPY_SWIATA,
  },
  {
    name: 'Swiat_polwyspy', ...WORLD, physical: true, regions: COUNTRIES, points: NO_REGION_POINTS, landPoints: POLWYSPY_SWIATA,
  },
  // Each continent's rivers, ranges, uplands and deserts, on its shaded relief.
  {
    name: 'Afryka_fizyczna', ...AFRICA, physical: true, relief: true, riverLevels: 3, regions: COUNTRIES, points: NO_REGION_POINTS, riverPoints: RZEKI_AFRYKI, landPoints: AFRYKA_FIZYCZNA, lakePoints: JEZIORA_AFRYKI,
  },
  {
    name: 'Azja_fizyczna', ...ASIA, physical: true, relief: true, riverLevels: 2, regions: COUNTRIES, points: NO_REGION_POINTS, riverPoints: RZEKI_AZJI, landPoints: AZJA_FIZYCZNA, lakePoints: JEZIORA_AZJI,
  },
  {
    name: 'Ameryka_Pn_fizyczna', ...NORTH_AMERICA, physical: true, relief: true, riverLevels: 3, regions: COUNTRIES, points: NO_REGION_POINTS, riverPoints: RZEKI_AMERYKI_POLNOCNEJ, landPoints: AMERYKA_POLNOCNA_FIZYCZNA, lakePoints: JEZIORA_AMERYKI_POLNOCNEJ,
  },
  {
    name: 'Ameryka_Pd_fizyczna', ...SOUTH_AMERICA, physical: true, relief: true, riverLevels: 3, regions: COUNTRIES, points: NO_REGION_POINTS, riverPoints: RZEKI_AMERYKI_POLUDNIOWEJ, landPoints: AMERYKA_POLUDNIOWA_FIZYCZNA, lakePoints: JEZIORA_AMERYKI_POLUDNIOWEJ,
  },
  {
    name: 'Polska_wybrzeze', ...POLISH_COAST, physical: true, coast: true, smallLakes: true, riverLevels: 4, regions: COUNTRIES, points: NO_REGION_POINTS,
    seaPoints: WODY_WYBRZEZA, landPoints: LAD_WYBRZEZA, lakePoints: JEZIORA_POLSKI.filter(([name]) => name === 'Łebsko'),
  },
  {
    name: 'Europa_ciesniny', ...EUROPE, physical: true, regions: COUNTRIES, points: NO_REGION_POINTS, straitPoints: CIESNINY_EUROPY,
  },
  {
    name: 'Australia_fizyczna', ...AUSTRALIA, physical: true, relief: true, riverLevels: 3, regions: COUNTRIES, points: NO_REGION_POINTS,
    riverPoints: RZEKI_AUSTRALII, landPoints: AUSTRALIA_FIZYCZNA, islandPoints: WYSPY_AUSTRALII, seaPoints: WODY_AUSTRALII,
  },
  {
    name: 'Europa_fizyczna', ...EUROPE, physical: true, relief: true, riverLevels: 3, regions: COUNTRIES, points: NO_REGION_POINTS, riverPoints: RZEKI_EUROPY, landPoints: EUROPA_FIZYCZNA,
  },
  { name: 'Holandia_prowincje', ...NETHERLANDS, regions: divisionsOf('NLD', 'provinces'), points: divisions(divisionNames.PROWINCJE_HOLANDII, divisionNames.HOLANDIA_KARAIBSKA) },
  { name: 'Belgia_prowincje', ...BELGIUM, regions: divisionsOf('BEL', 'provinces'), points: divisions(divisionNames.PROWINCJE_BELGII) },
  { name: 'Szwajcaria_kantony', ...SWITZERLAND, regions: divisionsOf('CHE', 'cantons'), points: divisions(divisionNames.KANTONY_SZWAJCARII) },
  { name: 'Slowacja_kraje', ...SLOVAKIA, regions: divisionsOf('SVK', 'regions'), points: divisions(divisionNames.KRAJE_SLOWACJI) },
  {
    name: 'Wegry_komitaty',
    ...HUNGARY,
    regions: dissolvedDivisionsOf('HUN', 'counties', divisionBy((unit) => divisionNames.KOMITATY_WEGIER.get(unit.name))),
    points: divisions({}),
  },
  { name: 'Turcja_prowincje', ...TURKEY, regions: divisionsOf('TUR', 'provinces'), points: divisions(divisionNames.PROWINCJE_TURCJI) },
  { name: 'Kanada_miasta', ...CANADA, regions: COUNTRIES, points: largestCities('CA', 40, { first: ['Kelowna'] }) },
  { name: 'Meksyk_miasta', ...MEXICO, regions: COUNTRIES, points: largestCities('MX', 40) },
  { name: 'Argentyna_miasta', ...ARGENTINA, regions: COUNTRIES, points: largestCities('AR', 30) },
  { name: 'Australia_miasta', ...AUSTRALIA, regions: COUNTRIES, points: largestCities('AU', 30) },
  { name: 'Turcja_miasta', ...TURKEY, regions: COUNTRIES, points: largestCities('TR', 39, { first: ['Aydın', 'İskenderun'] }) },
  { name: 'Japonia_prefektury', ...JAPAN_WITH_OKINAWA, regions: divisionsOf('JPN', 'prefectures'), points: divisions(divisionNames.PREFEKTURY_JAPONII) },
  {
    name: 'Nigeria_stany',
    ...NIGERIA,
    regions: divisionsOf('NGA', 'states'),
    points: divisions(divisionNames.STANY_NIGERII, divisionNames.NIGERYJSKIE_TERYTORIUM_STOLECZNE),
  },
  { name: 'Litwa_okregi', ...LITHUANIA, regions: divisionsOf('LTU', 'counties'), points: divisions(divisionNames.OKREGI_LITWY) },
  { name: 'Kolumbia_miasta', ...COLOMBIA, regions: COUNTRIES, points: largestCities('CO', 30) },
  { name: 'Peru_miasta', ...PERU, regions: COUNTRIES, points: largestCities('PE', 30) },
  { name: 'Bialorus_obwody', ...BELARUS, regions: divisionsOf('BLR', 'oblasts'), points: divisions(divisionNames.OBWODY_BIALORUSI) },
  { name: 'RPA_prowincje', ...SOUTH_AFRICA, regions: divisionsOf('ZAF', 'provinces'), points: divisions(divisionNames.PROWINCJE_RPA) },
  {
    name: 'Portugalia_dystrykty',
    ...PORTUGAL,
    regions: divisionsOf('PRT', 'districts'),
    points: divisions(divisionNames.DYSTRYKTY_PORTUGALII, divisionNames.REGIONY_AUTONOMICZNE_PORTUGALII),
  },
  { name: 'Wenezuela_miasta', ...VENEZUELA, regions: COUNTRIES, points: largestCities('VE', 30) },
  { name: 'Holandia_miasta', ...NETHERLANDS, regions: COUNTRIES, points: largestCities('NL', 30) },
  { name: 'Belgia_miasta', ...BELGIUM, regions: COUNTRIES, points: largestCities('BE', 25) },
  { name: 'Szwajcaria_miasta', ...SWITZERLAND, regions: COUNTRIES, points: largestCities('CH', 20) },
  {
    name: 'Swiat_jeziora', ...WORLD, physical: true, regions: COUNTRIES, points: NO_REGION_POINTS, lakePoints: JEZIORA_SWIATA,
  },
  {
    name: 'Azja_wyspy_polwyspy', ...ASIA, physical: true, regions: COUNTRIES, points: NO_REGION_POINTS, islandPoints: WYSPY_AZJI, landPoints: POLWYSPY_AZJI,
  },
  {
    name: 'Europa_krainy', ...EUROPE, physical: true, relief: true, riverLevels: 1, regions: COUNTRIES, points: NO_REGION_POINTS, landPoints: KRAINY_EUROPY,
  },
  {
    name: 'Azja_gory', ...ASIA, physical: true, relief: true, riverLevels: 1, regions: COUNTRIES, points: NO_REGION_POINTS, landPoints: GORY_AZJI,
  },
  {
    name: 'Afryka_gory', ...AFRICA, physical: true, relief: true, riverLevels: 1, regions: COUNTRIES, points: NO_REGION_POINTS, landPoints: GORY_AFRYKI,
  },
  {
    name: 'Ameryka_Pn_gory', ...NORTH_AMERICA, physical: true, relief: true, riverLevels: 1, regions: COUNTRIES, points: NO_REGION_POINTS, landPoints: GORY_AMERYKI_POLNOCNEJ,
  },
  {
    name: 'Ameryka_Pd_gory', ...SOUTH_AMERICA, physical: true, relief: true, riverLevels: 1, regions: COUNTRIES, points: NO_REGION_POINTS, landPoints: GORY_AMERYKI_POLUDNIOWEJ,
  },
  {
    name: 'Ameryka_Pn_wyspy', ...NORTH_AMERICA, physical: true, regions: COUNTRIES, points: NO_REGION_POINTS, islandPoints: WYSPY_AMERYKI_POLNOCNEJ,
  },
  {
    name: 'Afryka_wyspy_polwyspy', ...AFRICA, physical: true, regions: COUNTRIES, points: NO_REGION_POINTS, islandPoints: WYSPY_AFRYKI, landPoints: POLWYSPY_AFRYKI,
  },
  {
    name: 'Ameryka_Pd_wyspy', ...SOUTH_AMERICA, physical: true, regions: COUNTRIES, points: NO_REGION_POINTS, islandPoints: WYSPY_AMERYKI_POLUDNIOWEJ,
  },
  // The capitals (seats) of the first-level divisions, each checked against its own division's land
  // (places/siedziby.js).
  { name: 'Polska_stolice', ...POLAND, regions: CITIES_BY_VOIVODESHIP, points: seats(seatTables.SIEDZIBY_POLSKI) },
  // Mainz and Wiesbaden face each other across the Rhine, 12 px apart: 20 px at 2x.
  {
    name: 'Niemcy_stolice', ...GERMANY, zoom: 2, regions: divisionsByFips('DEU', 'Laender', fipsWithPrefix('GM')), points: seats(seatTables.SIEDZIBY_NIEMIEC),
  },
  { name: 'Austria_stolice', ...AUSTRIA, regions: divisionsByFips('AUT', 'Laender', fipsWithPrefix('AU')), points: seats(seatTables.SIEDZIBY_AUSTRII) },
  {
    name: 'Wlochy_stolice',
    ...ITALY,
    regions: { ...ITALIAN_REGIONS, cityRegion: (city) => divisionNames.REGIONY_WLOCH[`IT${city.adminCode}`] },
    points: seats(seatTables.SIEDZIBY_WLOCH, seatTables.BEZ_SIEDZIBY_WLOCH),
  },
  {
    name: 'Hiszpania_stolice',
    ...SPAIN_WITH_CANARY_INSET,
    regions: { ...SPANISH_COMMUNITIES, cityRegion: (city) => seatTables.WSPOLNOTY_HISZPANII_WG_KODU[city.adminCode] },
    points: seats(seatTables.SIEDZIBY_HISZPANII, divisionNames.HISZPANSKIE_MIASTA_AUTONOMICZNE),
  },
  {
    name: 'Francja_stolice',
    ...FRANCE,
    regions: { ...FRENCH_REGIONS, cityRegion: (city) => seatTables.REGIONY_FRANCJI_WG_KODU[city.adminCode] },
    points: seats(seatTables.SIEDZIBY_FRANCJI),
  },
  {
    name: 'Ukraina_stolice', ...UKRAINE, regions: divisionsByFips('UKR', 'oblasts', fipsWithPrefix('UP')), points: seats(seatTables.SIEDZIBY_UKRAINY, seatTables.BEZ_SIEDZIBY_UKRAINY),
  },
  {
    name: 'Holandia_stolice',
    ...NETHERLANDS,
    regions: { ...divisionsOf('NLD', 'provinces'), cityRegion: (city) => seatTables.PROWINCJE_HOLANDII_WG_KODU[city.adminCode] },
    points: seats(seatTables.SIEDZIBY_HOLANDII, [...seatTables.BEZ_SIEDZIBY_HOLANDII, ...divisionNames.HOLANDIA_KARAIBSKA]),
  },
  {
    name: 'Belgia_stolice', ...BELGIUM, regions: { ...divisionsOf('BEL', 'provinces'), cityRegion: seatTables.belgianProvinceOf }, points: seats(seatTables.SIEDZIBY_BELGII),
  },
  { name: 'Slowacja_stolice', ...SLOVAKIA, regions: divisionsByFips('SVK', 'regions', fipsWithPrefix('LO')), points: seats(seatTables.SIEDZIBY_SLOWACJI) },
  {
    name: 'Czechy_stolice',
    ...CZECHIA,
    regions: { ...divisionsOf('CZE', 'regions'), cityRegion: (city) => seatTables.KRAJE_CZECH_WG_KODU[city.adminCode] },
    points: seats(seatTables.SIEDZIBY_CZECH, seatTables.BEZ_SIEDZIBY_CZECH),
  },
  { name: 'Kolumbia_departamenty', ...COLOMBIA, regions: divisionsOf('COL', 'departments'), points: divisions({}, divisionNames.KOLUMBIA_POZA_MAPA) },
  { name: 'Peru_regiony', ...PERU, regions: divisionsOf('PER', 'regions'), points: divisions(divisionNames.REGIONY_PERU) },
  { name: 'Wenezuela_stany', ...VENEZUELA, regions: divisionsOf('VEN', 'states'), points: divisions(divisionNames.STANY_WENEZUELI, divisionNames.DEPENDENCJE_FEDERALNE) },
  { name: 'Boliwia_departamenty', ...BOLIVIA, regions: divisionsOf('BOL', 'departments'), points: divisions(divisionNames.DEPARTAMENTY_BOLIWII) },
  { name: 'Ekwador_prowincje', ...ECUADOR, regions: divisionsOf('ECU', 'provinces'), points: divisions(divisionNames.PROWINCJE_EKWADORU, divisionNames.GALAPAGOS) },
  { name: 'Urugwaj_departamenty', ...URUGUAY, regions: divisionsOf('URY', 'departments'), points: divisions({}) },
  { name: 'Paragwaj_departamenty', ...PARAGUAY, regions: divisionsOf('PRY', 'departments'), points: divisions({}) },
  { name: 'Kuba_prowincje', ...CUBA, regions: divisionsOf('CUB', 'provinces'), points: divisions(divisionNames.PROWINCJE_KUBY, divisionNames.KUBA_BEZ_NAZWY_POLSKIEJ) },
  { name: 'Gwatemala_departamenty', ...GUATEMALA, regions: divisionsOf('GTM', 'departments'), points: divisions(divisionNames.DEPARTAMENTY_GWATEMALI) },
  {
    name: 'Irlandia_hrabstwa',
    ...IRELAND,
    regions: dissolvedDivisionsOf('IRL', 'counties', divisionBy((unit) => divisionNames.HRABSTWA_IRLANDII.get(unit.name))),
    points: divisions({}),
  },
  // The capitals of the divisions, checked against their own division's land. Colombia: Bogota is
  // Cundinamarca's capital as well as the Capital District's (the data gives Bogota Cundinamarca's
  // code); San Andres, the islands' capital, lies beyond the frame. Armenia is 16 px from Pereira,
  // Manizales 18: 20 px apart at 2x.
  {
    name: 'Kolumbia_stolice',
    ...COLOMBIA,
    zoom: 2,
    regions: divisionsByFips('COL', 'departments', fipsWithPrefix('CO'), { Bogota: 'CO34', Cundinamarca: 'CO33' }),
    points: divisionCapitals('CO'),
  },
  // Lima is the capital of its own province, Huacho of the region around it; Callao is 5.1 px from
  // Lima: 20 px apart at 4x.
  {
    name: 'Peru_stolice',
    ...PERU,
    zoom: 4,
    regions: divisionsByFips('PER', 'regions', fipsWithPrefix('PE'), { 'Lima Province': 'PELMA' }),
    points: divisionCapitals('PE'),
  },
  // La Guaira is 10.4 px from Caracas: 20 px apart at 2x.
  {
    name: 'Wenezuela_stolice',
    ...VENEZUELA,
    zoom: 2,
    regions: divisionsByFips('VEN', 'states', fipsWithPrefix('VE')),
    points: divisionCapitals('VE'),
  },
  // The data's Napo is Tungurahua, its Tungurahua Napo (places/podzialy.js). The capital of the
  // Galapagos lies beyond the frame.
  {
    name: 'Ekwador_stolice',
    ...ECUADOR,
    regions: divisionsByFips('ECU', 'provinces', fipsWithPrefix('EC'), { Napo: 'EC19', Tungurahua: 'EC23' }),
    points: divisionCapitals('EC'),
  },
  {
    name: 'Gwatemala_stolice',
    ...GUATEMALA,
    regions: divisionsByFips('GTM', 'departments', fipsWithPrefix('GT')),
    points: divisionCapitals('GT'),
  },
  // The data files Ciego de Avila under Camaguey's code and has none for the provinces of 2011.
  {
    name: 'Kuba_stolice',
    ...CUBA,
    regions: divisionsByFips('CUB', 'provinces', fipsWithPrefix('CU'), { 'Ciego de Ávila': 'CU07', Artemisa: 'CUAR', Mayabeque: 'CUMA' }),
    points: divisionCapitals('CU'),
  },
  {
    name: 'Urugwaj_stolice',
    ...URUGUAY,
    regions: divisionsByFips('URY', 'departments', fipsWithPrefix('UY')),
    points: divisionCapitals('UY'),
  },
  {
    name: 'Paragwaj_stolice',
    ...PARAGUAY,
    regions: divisionsByFips('PRY', 'departments', fipsWithPrefix('PA')),
    points: divisionCapitals('PY'),
  },
  // Sucre is the capital, La Paz the seat of government and its department's capital.
  {
    name: 'Boliwia_stolice',
    ...BOLIVIA,
    regions: divisionsByFips('BOL', 'departments', fipsWithPrefix('BL')),
    points: divisionCapitals('BO'),
  },
  // The seats of the divisions, each checked against its own division's land.
  {
    name: 'USA_stolice',
    ...USA,
    regions: divisionsByFips('USA', 'states', (city) => `US${divisionNames.FIPS_OF_US_STATES[city.adminCode]}`),
    points: divisionCapitals('US'),
  },
  { name: 'Kanada_stolice', ...CANADA, regions: divisionsByFips('CAN', 'provinces', fipsWithPrefix('CA')), points: divisionCapitals('CA') },
  // Tlaxcala is 14 px from Puebla: 20 px apart at 2x.
  { name: 'Meksyk_stolice', ...MEXICO, zoom: 2, regions: divisionsByFips('MEX', 'states', fipsWithPrefix('MX')), points: divisionCapitals('MX') },
  { name: 'Brazylia_stolice', ...BRAZIL, regions: divisionsByFips('BRA', 'states', fipsWithPrefix('BR')), points: divisionCapitals('BR') },
  // Corrientes and Resistencia, and Parana and Santa Fe, face each other across the Parana, 4 px
  // apart: 20 px apart at 8x.
  { name: 'Argentyna_stolice', ...ARGENTINA, zoom: 8, regions: divisionsByFips('ARG', 'provinces', fipsWithPrefix('AR')), points: divisionCapitals('AR') },
  // Natural Earth's FIPS codes of Australia's states begin AS.
  { name: 'Australia_stolice', ...AUSTRALIA, regions: divisionsByFips('AUS', 'states', fipsWithPrefix('AS')), points: divisionCapitals('AU') },
];
