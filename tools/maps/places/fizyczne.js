// The land features of each continent's physical map, [name, latitude, longitude, ISO codes of the
// countries it lies in], as places/gory.js: the world's ranges, peaks, deserts and peninsulas are
// taken from their tables by name, so that a feature keeps one name and place on every map; the
// lowlands and uplands of a continent's scale are chosen by hand well inside each, and checked by
// the build to lie on the land of its countries.
import { GORY_EUROPY, GORY_SWIATA } from './gory.js';
import { PUSTYNIE_SWIATA } from './pustynie.js';
import { POLWYSPY_SWIATA, WYSPY_SWIATA } from './wyspy.js';

const WORLD_FEATURES = [...GORY_SWIATA, ...PUSTYNIE_SWIATA, ...POLWYSPY_SWIATA, ...WYSPY_SWIATA];

// The rows of a table that carry the names, in their order; `where` says which table in the error.
function byName(table, names, where) {
  return names.map((name) => {
    const row = table.find(([feature]) => feature === name);
    if (!row) throw new Error(`${name} is in no table of ${where}`);
    return row;
  });
}

const fromTheWorld = (names) => byName(WORLD_FEATURES, names, "the world's features");
const onTheContinent = (table, names) => byName(table, names, "the continent's physical map");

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

export const AUSTRALIA_FIZYCZNA = [
  ...fromTheWorld(['Wielka Pustynia Piaszczysta', 'Wielka Pustynia Wiktorii', 'Wielkie Góry Wododziałowe', 'Góra Kościuszki']),
  ['Wielki Basen Artezyjski', -24.0, 144.0, ['AU']],
  ['Półwysep Jork', -13.5, 142.8, ['AU']],
  ['Ziemia Arnhema', -13.0, 134.5, ['AU']],
];

export const WYSPY_AUSTRALII = fromTheWorld(['Tasmania']);

// Australia's waters, [name, latitude, longitude] on open sea, as places/oceany.js.
export const WODY_AUSTRALII = [
  ['Wielka Zatoka Australijska', -35.5, 130.0],
  ['Zatoka Karpentaria', -14.5, 139.5],
];

const EUROPES_RANGES = ['Alpy', 'Pireneje', 'Karpaty', 'Apeniny', 'Góry Skandynawskie', 'Kaukaz', 'Bałkany', 'Góry Dynarskie',
  'Masyw Centralny', 'Góry Kantabryjskie', 'Sudety', 'Ardeny'];

export const EUROPA_FIZYCZNA = [
  ...GORY_EUROPY.filter(([name]) => EUROPES_RANGES.includes(name)),
  ['Nizina Wschodnioeuropejska', 55.0, 40.0, ['RU']],
  ['Nizina Środkowoeuropejska', 53.0, 9.5, ['DE']],
  ['Nizina Padańska', 45.4, 11.6, ['IT']],
  ['Wielka Nizina Węgierska', 47.0, 20.5, ['HU']],
  ['Nizina Wołoska', 44.2, 25.5, ['RO']],
  ['Basen Paryski', 48.75, 3.4, ['FR']],
  ['Meseta', 41.0, -4.5, ['ES']],
];

export const WYSPY_AZJI = [
  ...fromTheWorld(['Borneo', 'Sumatra', 'Honsiu', 'Celebes', 'Jawa', 'Luzon', 'Sachalin', 'Sri Lanka', 'Tajwan', 'Hokkaido']),
  ['Mindanao', 7.8, 125.0, ['PH']],
  ['Hajnan', 19.2, 109.7, ['CN']],
  ['Kiusiu', 32.7, 130.9, ['JP']],
  ['Sikoku', 33.7, 133.5, ['JP']],
  ['Palawan', 9.8, 118.7, ['PH']],
  ['Timor', -9.0, 125.8, ['TL']],
];

// Asia's map ends south of Siberia's coast, so the peninsulas of the Arctic and Kamchatka are the world's map's.
export const POLWYSPY_AZJI = [
  ...fromTheWorld(['Półwysep Arabski', 'Półwysep Indyjski', 'Półwysep Indochiński', 'Półwysep Malajski', 'Półwysep Koreański']),
  ['Półwysep Synaj', 29.5, 33.8, ['EG']],
];

// Europe's lowlands and uplands: those of its physical map by name, and the plains and uplands of the
// East European Plain, the Carpathians' basin and the south, each well inside it. The Caspian Depression
// lies east of the map's frame.
const EUROPES_LOWLANDS = ['Nizina Wschodnioeuropejska', 'Nizina Środkowoeuropejska', 'Nizina Padańska', 'Wielka Nizina Węgierska',
  'Nizina Wołoska', 'Basen Paryski', 'Meseta'];

export const KRAINY_EUROPY = [
  ...EUROPA_FIZYCZNA.filter(([name]) => EUROPES_LOWLANDS.includes(name)),
  ['Wyżyna Nadwołżańska', 52.5, 45.5, ['RU']],
  ['Wyżyna Środkoworosyjska', 52.3, 37.0, ['RU']],
  ['Nizina Ocko-Dońska', 52.3, 41.0, ['RU']],
  ['Nizina Naddnieprzańska', 50.3, 32.8, ['UA']],
  ['Nizina Czarnomorska', 47.0, 33.5, ['UA']],
  ['Wyżyna Podolska', 49.0, 26.5, ['UA']],
  ['Wyżyna Wołyńska', 50.6, 25.8, ['UA']],
  ['Wyżyna Transylwańska', 46.6, 24.3, ['RO']],
  ['Wyżyna Czesko-Morawska', 49.4, 15.6, ['CZ']],
  ['Nizina Andaluzyjska', 37.55, -5.5, ['ES']],
  ['Pojezierze Fińskie', 61.8, 24.8, ['FI']],
];

// Asia's mountains: the world's ranges and peak of the continent, the Caucasus and Karakoram by name,
// and the ranges of Central Asia, Iran, Anatolia, Siberia's south and India, each well inside it.
export const GORY_AZJI = [
  ...fromTheWorld(['Himalaje', 'Mount Everest', 'Tienszan', 'Ałtaj', 'Hindukusz', 'Ural']),
  ...byName(GORY_EUROPY, ['Kaukaz'], "Europe's mountains"),
  ...onTheContinent(AZJA_FIZYCZNA, ['Karakorum']),
  ['Pamir', 38.6, 72.8, ['TJ']],
  ['Kunlun', 36.3, 84.0, ['CN']],
  ['Zagros', 32.4, 50.1, ['IR']],
  ['Elburs', 36.3, 51.5, ['IR']],
  ['Taurus', 36.95, 32.6, ['TR']],
  ['Sajany', 52.3, 95.0, ['RU']],
  ['Ghaty Zachodnie', 12.5, 75.6, ['IN']],
];

// Each continent's mountains: its ranges, peaks and uplands of its physical map and of the world's
// tables by name, with the ranges and peaks of a continent's scale, each well inside its range or
// on its summit.
export const GORY_AFRYKI = [
  ...onTheContinent(AFRYKA_FIZYCZNA, ['Atlas', 'Kilimandżaro', 'Góry Smocze', 'Wyżyna Abisyńska', 'Tibesti']),
  ['Ahaggar', 23.3, 5.6, ['DZ']],
  ['Ruwenzori', 0.4, 29.9, ['UG', 'CD']],
];

export const GORY_AMERYKI_POLNOCNEJ = [
  ...onTheContinent(AMERYKA_POLNOCNA_FIZYCZNA, ['Góry Skaliste', 'Appalachy', 'Denali', 'Góry Kaskadowe', 'Wyżyna Kolorado',
    'Wyżyna Meksykańska']),
  ['Góry Nadbrzeżne', 51.4, -125.3, ['CA']],
  ['Sierra Nevada', 38.0, -119.6, ['US']],
  ['Sierra Madre Zachodnia', 25.5, -106.3, ['MX']],
  ['Sierra Madre Wschodnia', 23.8, -99.6, ['MX']],
  ['Popocatépetl', 19.0225, -98.6278, ['MX']],
  ['Mount Logan', 60.5672, -140.4053, ['CA']],
];

// Cotopaxi is 13 px from Chimborazo on South America's scale, so only the higher of the two is asked.
export const GORY_AMERYKI_POLUDNIOWEJ = [
  ...onTheContinent(AMERYKA_POLUDNIOWA_FIZYCZNA, ['Andy', 'Aconcagua', 'Wyżyna Brazylijska', 'Wyżyna Gujańska']),
  ['Ojos del Salado', -27.1092, -68.5414, ['AR', 'CL']],
  ['Huascarán', -9.1219, -77.6042, ['PE']],
  ['Chimborazo', -1.4692, -78.8175, ['EC']],
];

export const WYSPY_AMERYKI_POLNOCNEJ = [
  ...fromTheWorld(['Grenlandia', 'Ziemia Baffina', 'Wyspa Wiktorii', 'Ellesmere', 'Kuba', 'Haiti', 'Nowa Fundlandia']),
  ['Wyspa Vancouver', 50.0, -126.3, ['CA']],
  ['Jamajka', 18.12, -77.3, ['JM']],
  ['Portoryko', 18.22, -66.45, ['PR']],
];

export const WYSPY_AFRYKI = [
  ...fromTheWorld(['Madagaskar']),
  ['Zanzibar', -6.1, 39.35, ['TZ']],
  ['Bioko', 3.5, 8.7, ['GQ']],
  ['Sokotra', 12.5, 53.9, ['YE']],
  ['Teneryfa', 28.27, -16.6, ['ES']],
  ['Madera', 32.75, -16.95, ['PT']],
  ['Reunion', -21.12, 55.5, ['FR']],
  ['Mauritius', -20.25, 57.55, ['MU']],
];

export const POLWYSPY_AFRYKI = [...fromTheWorld(['Półwysep Somalijski']), ...byName(POLWYSPY_AZJI, ['Półwysep Synaj'], "Asia's peninsulas")];

export const WYSPY_AMERYKI_POLUDNIOWEJ = [
  ['Ziemia Ognista', -54.0, -68.8, ['AR', 'CL']],
  ['Falklandy', -51.7, -58.7, ['FK']],
  ['Chiloé', -42.6, -73.9, ['CL']],
  ['Trynidad', 10.45, -61.3, ['TT']],
  ['Marajó', -1.0, -49.5, ['BR']],
];
