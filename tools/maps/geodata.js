// Reads the GeoJSON layers exported from Natural Earth by build.sh.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  geoArea, geoBounds, geoCentroid, geoContains,
} from 'd3-geo';
import { topology } from 'topojson-server';
import { merge } from 'topojson-client';

// d3-geo reads a ring's orientation on the sphere: a polygon whose rings run the
// other way would cover the whole globe except itself.
function rewindPolygon(rings) {
  if (geoArea({ type: 'Polygon', coordinates: rings }) > 2 * Math.PI) {
    rings.forEach((ring) => ring.reverse());
  }
}

export function rewind(geometry) {
  if (geometry.type === 'Polygon') rewindPolygon(geometry.coordinates);
  if (geometry.type === 'MultiPolygon') geometry.coordinates.forEach(rewindPolygon);
}

// The GeoPackage cuts the land at 179.9 deg east and west; moved out to the 180th meridian, the
// two halves of Chukotka or Fiji meet again instead of leaving a strait of sea between them.
const CUT_MERIDIAN = 179.9;

function closeTheCut(geometry) {
  const polygons = geometry.type === 'Polygon' ? [geometry.coordinates] : geometry.coordinates;
  polygons.forEach((rings) => rings.forEach((ring) => ring.forEach((point) => {
    if (Math.abs(point[0]) >= CUT_MERIDIAN - 1e-6) point[0] = Math.sign(point[0]) * 180;
  })));
}

export function loadLayer(cacheDir, name) {
  const collection = JSON.parse(readFileSync(join(cacheDir, `${name}.geojson`), 'utf8'));
  const features = collection.features.filter((feature) => feature.geometry);
  features.forEach((feature) => {
    closeTheCut(feature.geometry);
    rewind(feature.geometry);
  });
  return features;
}

// Natural Earth files Crimea and Sevastopol (FIPS UP11 and UP20) under Russia; Poland and
// the UN recognise them as Ukraine's. Their admin-1 shapes are moved to Ukraine, their land is
// taken out of Russia's outline and joined to Ukraine's, so no border runs across the Perekop.
const UKRAINIAN_FIPS = ['UP11', 'UP20'];
const isHeldUkrainianLand = (feature) => UKRAINIAN_FIPS.includes(feature.properties.fips);

export function loadAdmin1(cacheDir) {
  const admin1 = loadLayer(cacheDir, 'admin1');
  admin1.filter(isHeldUkrainianLand).forEach((feature) => { feature.properties.adm0_a3 = 'UKR'; });
  return admin1;
}

// The union of features that share borders: their common edges dissolve.
export function union(features) {
  const shapes = topology(Object.fromEntries(features.map((feature, i) => [i, feature])));
  const geometry = merge(shapes, Object.values(shapes.objects));
  rewind(geometry);
  return geometry;
}

function withoutPolygons(geometry, isLeftOut) {
  const polygons = geometry.type === 'Polygon' ? [geometry.coordinates] : geometry.coordinates;
  return {
    type: 'MultiPolygon',
    coordinates: polygons.filter((rings) => !isLeftOut({ type: 'Polygon', coordinates: rings })),
  };
}

// Areas Natural Earth draws apart (Somaliland) or leaves out of the countries layer (Northern
// Cyprus, the Baikonur lease, the Siachen Glacier, the bases leased or kept by a foreign state)
// which a Polish school atlas draws as part of the country around them, by their admin-1 country
// code: Cyprus with the British bases of Akrotiri and Dhekelia, Cuba with the American base at
// Guantanamo, Finland with the Aland Islands (its autonomous province). Kashmir is divided as it
// is held, along the line of control: the countries layer already does so, but for the glacier
// north of the line's end, which India has held since 1984.
const PARTS_OF = {
  SO: ['SOL'], CY: ['CYN', 'WSB', 'ESB'], KZ: ['KAB'], IN: ['KAS'], CU: ['USG'], FI: ['ALD'],
};

// The Vatican (GMT's dump of the Digital Chart of the World: one ring of longitude and latitude
// lines after a header), which the GeoPackage leaves inside Italy. It is drawn over Italy's land.
function loadVatican(cacheDir) {
  const ring = readFileSync(join(cacheDir, 'vatican.txt'), 'utf8').split('\n')
    .filter((line) => line.trim() && !line.startsWith('>'))
    .map((line) => line.split('\t').map(Number));
  const geometry = { type: 'Polygon', coordinates: [ring] };
  rewind(geometry);
  return { type: 'Feature', properties: { iso_a2: 'VA', NAME: 'Vatican' }, geometry };
}

// French Guiana, an overseas department, is part of France in the countries layer; a school
// atlas names it on the map of South America as its own land. Its polygons (those inside the
// admin-1 department) leave France's feature and become one of their own.
const FRENCH_GUIANA_FIPS = 'FG01';

function withFrenchGuianaApart(countries, admin1) {
  const department = admin1.find((feature) => feature.properties.fips === FRENCH_GUIANA_FIPS);
  const isInGuiana = (polygon) => geoContains(department, geoCentroid(polygon));
  const france = countries.find((country) => country.properties.iso_a2 === 'FR');
  const guiana = withoutPolygons(france.geometry, (polygon) => !isInGuiana(polygon));
  const rest = { ...france, geometry: withoutPolygons(france.geometry, isInGuiana) };
  return [
    ...countries.map((country) => (country === france ? rest : country)),
    { type: 'Feature', properties: { iso_a2: 'GF', NAME: 'French Guiana' }, geometry: guiana },
  ];
}

// The layer's feature of areas without a country (code -1) also holds Australia's territories in
// the Indian Ocean, which are dependent territories like Norfolk Island: their polygons (those
// within the bounds of the territory's admin-1 unit, by its gu_a3 code: an atoll's middle is in
// its lagoon) become features of their own.
// What stays in it is no state's land (the Spratlys, whose islets several states hold, and
// Clipperton), which verify.js fails a political map for drawing.
export const NO_COUNTRY = '-1';
const TERRITORIES_OF_NO_COUNTRY = { CXR: 'CX', CCK: 'CC' };
const BOUNDS_MARGIN = 0.1;

function withTerritoriesApart(countries, admin1) {
  const noCountry = countries.find((country) => country.properties.iso_a2 === NO_COUNTRY);
  const territories = Object.entries(TERRITORIES_OF_NO_COUNTRY).map(([guA3, code]) => {
    const bounds = admin1.filter((feature) => feature.properties.gu_a3 === guA3).map((unit) => geoBounds(unit));
    const isIn = (polygon) => {
      const [lon, lat] = geoCentroid(polygon);
      return bounds.some(([[west, south], [east, north]]) => lon > west - BOUNDS_MARGIN && lon < east + BOUNDS_MARGIN
        && lat > south - BOUNDS_MARGIN && lat < north + BOUNDS_MARGIN);
    };
    const geometry = withoutPolygons(noCountry.geometry, (polygon) => !isIn(polygon));
    return { isIn, feature: { type: 'Feature', properties: { iso_a2: code }, geometry } };
  });
  const rest = withoutPolygons(noCountry.geometry, (polygon) => territories.some(({ isIn }) => isIn(polygon)));
  return [
    ...countries.map((country) => (country === noCountry ? { ...noCountry, geometry: rest } : country)),
    ...territories.map(({ feature }) => feature),
  ];
}

// A polygon of the feature of no country may hold several admin-1 units (Northern Cyprus and
// Dhekelia are one): when the polygon leaves the feature, each unit of it must be joined to a
// country, or the map shows a hole of sea in the land.
function landOfNoCountryKept(layer, countries, admin1) {
  const noCountry = layer.find((country) => country.properties.iso_a2 === NO_COUNTRY);
  admin1.map((unit) => ({ unit, middle: geoCentroid(unit) }))
    .filter(({ middle }) => geoContains(noCountry, middle))
    .filter(({ middle }) => !countries.some((country) => geoContains(country, middle)))
    .forEach(({ unit }) => {
      throw new Error(`${unit.properties.name} (${unit.properties.adm0_a3}) is left in no country: join it to one in PARTS_OF`);
    });
}

export function loadCountries(cacheDir, admin1) {
  const held = admin1.filter(isHeldUkrainianLand);
  const isHeld = (polygon) => held.some((feature) => geoContains(feature, geoCentroid(polygon)));
  const partsOf = (code) => admin1.filter((feature) => PARTS_OF[code].includes(feature.properties.adm0_a3));
  const joined = Object.keys(PARTS_OF).flatMap(partsOf);
  const isJoinedElsewhere = (polygon) => joined.some((part) => geoContains(part, geoCentroid(polygon)));
  // The layer keeps the areas of no country in one feature without a code, spread over the
  // world, and Aland as a feature of its own: the parts joined to a country leave them, or their
  // outlines would stay as borders.
  const withoutJoinedParts = (country) => (PARTS_OF[country.properties.iso_a2]
    ? country : { ...country, geometry: withoutPolygons(country.geometry, isJoinedElsewhere) });
  const layer = withFrenchGuianaApart(loadLayer(cacheDir, 'countries'), admin1);
  const countries = withTerritoriesApart(layer, admin1)
    .map(withoutJoinedParts)
    .filter((country) => country.geometry.coordinates.length)
    .map((country) => {
      const code = country.properties.iso_a2;
      if (code === 'RU') return { ...country, geometry: withoutPolygons(country.geometry, isHeld) };
      if (code === 'UA') return { ...country, geometry: union([country, ...held]) };
      if (PARTS_OF[code]) return { ...country, geometry: union([country, ...partsOf(code)]) };
      return country;
    });
  landOfNoCountryKept(layer, countries, admin1);
  return countries.concat(loadVatican(cacheDir));
}
