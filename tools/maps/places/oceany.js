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

// Europe's seas, gulfs and channels, each a position in its open water, as OCEANY. Left out: the
// Caspian Sea (GSHHG draws it as a lake), the Barents Sea (beyond the top of Europe's map), and
// the straits and bays narrower than a point's clearance at Europe's scale (Gibraltar, the
// Bosporus, Zatoka Gdanska).
export const MORZA_EUROPY = [
  ['Morze Bałtyckie', 55.5, 17.5],
  ['Morze Północne', 56, 3],
  ['Morze Norweskie', 67, 2],
  ['Morze Białe', 65.8, 38.3],
  ['Morze Śródziemne', 39, 6],
  ['Morze Czarne', 43.3, 34],
  ['Morze Azowskie', 46.1, 36.7],
  ['Morze Adriatyckie', 43.1, 14.9],
  ['Morze Tyrreńskie', 40, 12.5],
  ['Morze Egejskie', 39.3, 24.4],
  ['Morze Jońskie', 38, 18.5],
  ['Morze Liguryjskie', 43.7, 8.5],
  ['Morze Irlandzkie', 53.6, -5.3],
  ['Morze Marmara', 40.75, 28.3],
  ['Zatoka Botnicka', 62, 19.8],
  ['Zatoka Fińska', 59.85, 26],
  ['Zatoka Ryska', 57.35, 23.6],
  ['Zatoka Biskajska', 45.5, -4],
  ['Kanał La Manche', 50.15, -2.3],
  ['Skagerrak', 58.2, 9.5],
  ['Kattegat', 57, 11.6],
  ['Zatoka Lwia', 42.9, 4.2],
  ['Morze Alborańskie', 36.0, -3.0],
  ['Morze Kreteńskie', 36.0, 25.0],
  ['Zatoka Kadyksu', 36.6, -7.0],
];

// The world's largest seas and gulfs, as MORZA_EUROPY. Left out at the world's scale, where a
// sea must be some 300 km wide to keep its clearance: the Baltic, Black and Red Seas and the
// Persian Gulf (the first two are on Europa_morza); the Ross Sea, which the 180th meridian
// splits between the two edges of the world map.
export const MORZA_SWIATA = [
  ['Morze Karaibskie', 15, -75],
  ['Zatoka Meksykańska', 25.5, -90],
  ['Zatoka Hudsona', 60, -86],
  ['Morze Labradorskie', 58, -55],
  ['Morze Grenlandzkie', 74, -5],
  ['Morze Norweskie', 68, 3],
  ['Morze Północne', 56, 3],
  ['Morze Barentsa', 74, 40],
  ['Morze Karskie', 75.5, 73],
  ['Morze Łaptiewów', 76, 125],
  ['Morze Wschodniosyberyjskie', 74, 165],
  ['Morze Czukockie', 71.5, -168],
  ['Morze Beauforta', 72.5, -145],
  ['Morze Beringa', 56, -175],
  ['Zatoka Alaska', 56, -145],
  ['Morze Ochockie', 55, 149],
  ['Morze Japońskie', 40, 135],
  ['Morze Żółte', 35.5, 123.5],
  ['Morze Wschodniochińskie', 29, 125.5],
  ['Morze Południowochińskie', 13, 114],
  ['Morze Filipińskie', 20, 132],
  ['Morze Koralowe', -14, 156],
  ['Morze Tasmana', -38, 160],
  ['Morze Arafura', -9.5, 136],
  ['Morze Arabskie', 15, 63],
  ['Zatoka Bengalska', 15, 88],
  ['Morze Andamańskie', 11, 96],
  ['Zatoka Gwinejska', 2, 3],
  ['Morze Śródziemne', 34.5, 19],
  ['Morze Weddella', -68, -40],
];

// Europe's straits, each a position on its water as OCEANY's; the check asks for water with land on
// two opposite sides within 50 px, not open sea around it. The Bosporus, the Dardanelles and the
// Strait of Messina, narrower than a pixel of Europe's map, are drawn closed or nearly so, so they
// are left out, as is the Little Belt, closer to the Great Belt than two points may be.
export const CIESNINY_EUROPY = [
  ['Cieśnina Gibraltarska', 35.97, -5.6],
  ['Cieśnina Kaletańska', 51.0, 1.5],
  ['Sund', 55.6, 12.75],
  ['Wielki Bełt', 55.35, 10.95],
  ['Cieśnina Otranto', 40.2, 19.0],
  ['Cieśnina Kerczeńska', 45.3, 36.55],
  ['Cieśnina Bonifacio', 41.35, 9.2],
  ['Cieśnina Sycylijska', 37.2, 11.5],
  ['Kanał Północny', 55.2, -5.7],
  ['Kanał Świętego Jerzego', 52.0, -6.0],
];
