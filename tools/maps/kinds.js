// The building blocks of the catalogue in maps.js: which regions a map checks
// its points against, and where its points come from.
import { countryName, typable } from './names.js';
import { capitalOf } from './places/stolice.js';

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

// Cities from a places file: [name typed by the pupil, GeoNames id].
export const cities = (places) => ({ kind: 'cities', places });

// A point inside each country of the list, named in Polish.
export const countries = (codes) => ({ kind: 'regions', places: () => codes.map((code) => [countryName(code), code]) });

// The capital of each country of the list.
export const capitals = (codes) => ({ kind: 'cities', places: codes.map(capitalOf) });

// A point inside each division of the map, except those left out; the table gives the
// Polish name where it is not the data's own name.
export const divisions = (polishNames, leftOut = []) => ({
  kind: 'regions',
  places: (regions) => regions
    .map((feature) => feature.properties.name)
    .filter((name) => !leftOut.includes(name))
    .map((name) => [typable(polishNames[name] ?? name), name]),
});

// The `count` largest cities of a country at least `spacing` pixels apart; the table
// gives the Polish name by the GeoNames name where the two differ. With `onlyNamed`,
// only the cities the table names are taken.
export const largestCities = (country, count, polishNames, { onlyNamed = false, spacing = 26 } = {}) => ({
  kind: 'largestCities', country, count, spacing, names: polishNames, onlyNamed,
});

export const focusOn = (codes) => (code) => codes.includes(code);
