// Poland's coast. Its waters are [name, latitude, longitude] in open water, as places/oceany.js;
// its spits, capes and lowlands [name, latitude, longitude, ISO codes of the countries they lie in],
// as places/gory.js. The positions are chosen by hand; the build checks that each water lies on
// open sea and each piece of land on Poland's land. Wolin is left out: the Swina, narrower than
// a pixel here, does not part it from Usedom on the map, so it cannot be shown as an island.
const PL = ['PL'];

export const WODY_WYBRZEZA = [
  ['Zatoka Gdańska', 54.55, 19.0],
  ['Zatoka Pucka', 54.68, 18.52],
  ['Zalew Wiślany', 54.332, 19.389],
  ['Zalew Szczeciński', 53.784, 14.277],
  ['Zatoka Pomorska', 54.12, 14.35],
];

export const LAD_WYBRZEZA = [
  ['Półwysep Helski', 54.619, 18.802, PL],
  ['Mierzeja Wiślana', 54.403, 19.513, PL],
  ['Rozewie', 54.825, 18.33, PL],
  ['Żuławy Wiślane', 54.15, 19.0, PL],
  ['Pobrzeże Koszalińskie', 54.35, 16.4, PL],
];
