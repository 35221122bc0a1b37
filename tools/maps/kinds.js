// The building blocks of the catalogue in maps.js: which regions a map checks
// its points against, and where its points come from.
import { countryName, typable } from './names.js';
import { capitalOf, divisionSeats } from './places/stolice.js';
import { placeById, placeNamed, placeOfCity } from './places/exonyms.js';
import { union } from './geodata.js';

export const COUNTRIES = {
  label: 'countries',
  select: (layers) => layers.countries,
  key: (feature) => feature.properties.iso_a2,
  cityRegion: (city) => city.country,
};

// First-level divisions of one country (Natural Earth's admin-1 layer), named by `key`.
export function divisionsOf(adm0, label, key = (feature) => feature.properties.name) {
  return {
    label,
    divisions: true,
    select: (layers) => layers.admin1.filter((feature) => feature.properties.adm0_a3 === adm0),
    key,
  };
}

// First-level divisions of one country by their FIPS code, each city checked against the
// division `fipsOf` gives for its GeoNames record (from its admin-1 code); `fipsByName` gives the
// code of the divisions the data leaves without one or with a wrong one.
export const divisionsByFips = (adm0, label, fipsOf, fipsByName = {}) => ({
  ...divisionsOf(adm0, label, (feature) => fipsByName[feature.properties.name] ?? feature.properties.fips),
  cityRegion: fipsOf,
});

// A city's division's FIPS code where GeoNames' admin-1 code is its number: Canada's CA01 is Alberta.
export const fipsWithPrefix = (prefix) => (city) => `${prefix}${city.adminCode}`;

// First-level divisions that the admin-1 layer has only as their smaller units: `divisionOf`
// gives each unit's division (undefined for a unit off the map, as France's overseas
// departments), and the units of a division are merged into one feature of that name.
export function dissolvedDivisionsOf(adm0, label, divisionOf) {
  const merged = new WeakMap();
  const dissolve = (units) => {
    const byDivision = new Map();
    for (const unit of units.filter((feature) => feature.properties.adm0_a3 === adm0)) {
      const division = divisionOf(unit);
      if (division !== undefined) byDivision.set(division, [...(byDivision.get(division) ?? []), unit]);
    }
    return [...byDivision].map(([name, parts]) => ({
      type: 'Feature', properties: { adm0_a3: adm0, name }, geometry: union(parts),
    }));
  };
  return {
    label,
    divisions: true,
    select: (layers) => {
      if (!merged.has(layers.admin1)) merged.set(layers.admin1, dissolve(layers.admin1));
      return merged.get(layers.admin1);
    },
    key: (feature) => feature.properties.name,
  };
}

// Cities of a places file, by their names in the table of names.
export const cities = (names) => ({ kind: 'cities', places: names.map(placeNamed), leftOut: [] });

const without = (codes, leftOut) => codes.filter((code) => !leftOut.includes(code));

// A point inside each country of the list but those left out (with the reason in
// places/panstwa.js), named in Polish.
export const countries = (codes, leftOut = []) => ({
  kind: 'regions',
  places: () => without(codes, leftOut).map((code) => [countryName(code), code]),
  leftOut: leftOut.filter((code) => codes.includes(code)),
});

// The capital of each country of the list but those left out.
export const capitals = (codes, leftOut = []) => ({
  kind: 'cities',
  places: without(codes, leftOut).map(capitalOf),
  leftOut: leftOut.filter((code) => codes.includes(code)),
});

// The seat of each division, from a table of places/siedziby.js: rows [division, GeoNames id,
// name]. The id must be in the table of names under that name; the division the seat's GeoNames
// record gives must be the row's, and every division of the map but those left out has a seat.
export const seats = (table, leftOut = []) => ({
  kind: 'cities',
  places: table.map(([division, id, name]) => {
    const place = placeById(id);
    if (place?.name !== typable(name)) throw new Error(`GeoNames ${id} is not ${name} in the table of names`);
    return { ...place, division };
  }),
  leftOut,
});

// The seat of each first-level division of the country (places/stolice.js) but those it leaves
// out, by GeoNames id, named by the table of names (or by GeoNames where the table has no name).
export const divisionCapitals = (country) => {
  const { asked, leftOut } = divisionSeats(country);
  return { kind: 'cities', places: asked.map(placeOfCity), leftOut: leftOut.map((city) => city.name) };
};

// A point inside each division of the map, except those left out; the table gives the
// Polish name where it is not the data's own name.
export const divisions = (polishNames, leftOut = []) => ({
  kind: 'regions',
  places: (regions) => regions
    .map((feature) => feature.properties.name)
    .filter((name) => !leftOut.includes(name))
    .map((name) => [typable(polishNames[name] ?? name), name]),
  leftOut,
});

// The capital, the cities of `first` (places of the table a course expects, which a more
// populous neighbour would crowd out), then the largest other cities of a country, `count` in
// all, at least `spacing` pixels apart, named by the table of names (or by GeoNames where the
// table has no name). With `onlyNamed`, only the cities the table names are taken: the data's
// names are English transcriptions. With `adminCode`, only the cities of that first-level division
// (GeoNames' admin-1 code) are taken. With `onePerMunicipality`, only the largest place of each
// municipality (GeoNames' muni code): GeoNames files a city's districts (Warsaw's Mokotow) and
// a rural municipality's villages under one. With `thenEveryPlaceOver`, the places of more people
// than that beyond the first `count` are taken too, `atMost` in all.
export const largestCities = (country, count, {
  onlyNamed = false, spacing = 26, first = [], adminCode, onePerMunicipality = false, thenEveryPlaceOver, atMost,
} = {}) => ({
  kind: 'largestCities',
  country,
  count,
  spacing,
  onlyNamed,
  adminCode,
  onePerMunicipality,
  thenEveryPlaceOver,
  atMost,
  first: first.map(placeNamed),
  leftOut: [],
});

// The largest cities of several countries (a continent's), by population alone, those `within`
// only (the continent's side of a country on two). The table of names must name a city of the
// countries of `onlyNamedIn`, whose GeoNames names are English transcriptions.
export const largestCitiesOf = (codes, count, { within, onlyNamedIn = [], spacing } = {}) => ({
  ...largestCities(undefined, count, { spacing }), countries: codes, within, onlyNamedIn,
});

export const focusOn = (codes) => (code) => codes.includes(code);
