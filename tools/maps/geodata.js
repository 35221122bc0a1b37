// Reads the GeoJSON layers exported from Natural Earth by build.sh.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { geoArea, geoCentroid, geoContains } from 'd3-geo';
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
// Cyprus, the Baikonur lease, the Siachen Glacier) which a Polish school atlas draws as part of
// the country, by their admin-1 country code. Kashmir is divided as it is held, along the line of
// control: the countries layer already does so, but for the glacier north of the line's end,
// which India has held since 1984.
const PARTS_OF = { SO: 'SOL', CY: 'CYN', KZ: 'KAB', IN: 'KAS' };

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

export function loadCountries(cacheDir, admin1) {
  const held = admin1.filter(isHeldUkrainianLand);
  const isHeld = (polygon) => held.some((feature) => geoContains(feature, geoCentroid(polygon)));
  const partsOf = (code) => admin1.filter((feature) => feature.properties.adm0_a3 === PARTS_OF[code]);
  const joined = Object.keys(PARTS_OF).flatMap(partsOf);
  const isJoinedElsewhere = (polygon) => joined.some((part) => geoContains(part, geoCentroid(polygon)));
  // The layer keeps the areas of no country in one feature without a code, spread over the
  // world: the parts joined to a country leave it, or their outlines would stay as borders.
  const withoutJoinedParts = (country) => (/^[A-Z]{2}$/.test(country.properties.iso_a2)
    ? country : { ...country, geometry: withoutPolygons(country.geometry, isJoinedElsewhere) });
  return withFrenchGuianaApart(loadLayer(cacheDir, 'countries'), admin1)
    .map(withoutJoinedParts)
    .filter((country) => country.geometry.coordinates.length)
    .map((country) => {
      const code = country.properties.iso_a2;
      if (code === 'RU') return { ...country, geometry: withoutPolygons(country.geometry, isHeld) };
      if (code === 'UA') return { ...country, geometry: union([country, ...held]) };
      if (PARTS_OF[code]) return { ...country, geometry: union([country, ...partsOf(code)]) };
      return country;
    })
    .concat(loadVatican(cacheDir));
}
