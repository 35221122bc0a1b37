// Continents and oceans, as the first map of class 5 asks them.
//
// A continent is the land of its countries (ISO 3166 codes of Natural Earth's countries layer);
// its point goes on the most inland pixel of its largest part. Countries on two continents
// (Russia, Kazakhstan, Turkey, Georgia, Azerbaijan, Egypt) belong to neither, so that Europe's
// point cannot land in Siberia nor Africa's in Sinai: their land only stands back from the point.
import {
  AFRYKA, AMERYKA_POLNOCNA, AMERYKA_POLUDNIOWA, AZJA, EUROPA,
} from './panstwa.js';

const ON_TWO_CONTINENTS = ['RU', 'KZ', 'TR', 'GE', 'AZ', 'EG', 'CY'];
const wholly = (codes) => codes.filter((code) => !ON_TWO_CONTINENTS.includes(code));

export const KONTYNENTY = [
  ['Europa', wholly(EUROPA)],
  ['Azja', wholly(AZJA)],
  ['Afryka', wholly(AFRYKA)],
  ['Ameryka Północna', [...wholly(AMERYKA_POLNOCNA), 'GL']],
  ['Ameryka Południowa', AMERYKA_POLUDNIOWA],
  ['Australia', ['AU']],
  ['Antarktyda', ['AQ']],
];

// The oceans: no package of the registries names their waters, so each point is a position in
// the ocean's open water, away from islands and from the other oceans' conventional limits;
// the build checks that it lies on sea with no land or lake near it. [name, latitude, longitude]
export const OCEANY = [
  ['Ocean Spokojny', 12, -140],
  ['Ocean Atlantycki', 28, -42],
  ['Ocean Indyjski', -22, 78],
  ['Ocean Arktyczny', 84, -150],
  ['Ocean Południowy', -62, -100],
];
