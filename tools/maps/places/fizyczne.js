// The land features of each continent's physical map, [name, latitude, longitude, ISO codes of the
// countries it lies in], as places/gory.js: the world's ranges, peaks, deserts and peninsulas are
// taken from their tables by name, so that a feature keeps one name and place on every map; the
// lowlands and uplands of a continent's scale are chosen by hand well inside each, and checked by
// the build to lie on the land of its countries.
import { GORY_SWIATA } from './gory.js';
import { PUSTYNIE_SWIATA } from './pustynie.js';
import { POLWYSPY_SWIATA, WYSPY_SWIATA } from './wyspy.js';

const WORLD_FEATURES = [...GORY_SWIATA, ...PUSTYNIE_SWIATA, ...POLWYSPY_SWIATA, ...WYSPY_SWIATA];

function fromTheWorld(names) {
  return names.map((name) => {
    const row = WORLD_FEATURES.find(([feature]) => feature === name);
    if (!row) throw new Error(`${name} is in no table of the world's features`);
    return row;
  });
}

export const AFRYKA_FIZYCZNA = [
  ...fromTheWorld(['Atlas', 'Sahara', 'Pustynia Libijska', 'Pustynia Nubijska', 'Kalahari', 'Namib', 'Kilimandżaro', 'Góry Smocze',
    'Półwysep Somalijski']),
  ['Wyżyna Abisyńska', 9.5, 38.3, ['ET']],
  ['Kotlina Konga', 0.5, 20.5, ['CD']],
  ['Tibesti', 21.0, 17.8, ['TD']],
];

export const AZJA_FIZYCZNA = [
  ...fromTheWorld(['Himalaje', 'Mount Everest', 'Tienszan', 'Ałtaj', 'Hindukusz', 'Gobi', 'Takla Makan', 'Kara-kum', 'Kyzył-kum',
    'Thar', 'Rub al-Chali', 'Pustynia Syryjska', 'Półwysep Arabski', 'Półwysep Indyjski', 'Półwysep Indochiński']),
  ['Wyżyna Tybetańska', 33.0, 88.0, ['CN']],
  ['Wyżyna Irańska', 32.0, 56.5, ['IR']],
  ['Nizina Hindustańska', 27.0, 80.5, ['IN']],
  ['Karakorum', 35.8, 76.5, ['PK', 'CN', 'IN']],
];

export const AMERYKA_POLNOCNA_FIZYCZNA = [
  ...fromTheWorld(['Góry Skaliste', 'Appalachy', 'Denali', 'Mojave', 'Floryda', 'Labrador', 'Kalifornia Dolna', 'Jukatan']),
  ['Wielkie Równiny', 40.0, -101.0, ['US']],
  ['Wyżyna Meksykańska', 24.0, -102.0, ['MX']],
  ['Góry Kaskadowe', 45.0, -121.8, ['US']],
  ['Wyżyna Kolorado', 37.0, -110.5, ['US']],
];

export const AMERYKA_POLUDNIOWA_FIZYCZNA = [
  ...fromTheWorld(['Andy', 'Aconcagua', 'Atakama', 'Pustynia Patagońska']),
  ['Wyżyna Brazylijska', -15.0, -47.0, ['BR']],
  ['Wyżyna Gujańska', 4.5, -63.5, ['VE']],
  ['Nizina Amazonki', -4.0, -66.0, ['BR']],
  ['Gran Chaco', -23.0, -61.0, ['PY', 'AR']],
];
