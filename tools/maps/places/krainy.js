// Poland's historical regions, landscape regions and national parks, each [name, latitude,
// longitude, ISO codes of the countries it lies in]. No package of the registries draws or names
// them, so each position is chosen by hand well inside the region or park (a park's in its
// protected area, away from its lakes); the build checks that it lies on Poland's land and on no
// lake. The table is what a reviewer checks against an atlas.
const PL = ['PL'];
const inPoland = (rows) => rows.map((row) => [...row, PL]);

export const REGIONY_HISTORYCZNE = inPoland([
  ['Mazowsze', 52.6, 20.5],
  ['Śląsk', 50.85, 16.9],
  ['Małopolska', 50.15, 20.3],
  ['Wielkopolska', 52.3, 17.2],
  ['Pomorze', 54.0, 16.4],
  ['Kaszuby', 54.25, 18.0],
  ['Warmia', 54.0, 20.45],
  ['Mazury', 53.8, 21.7],
  ['Podlasie', 52.95, 23.0],
  ['Kujawy', 52.7, 18.6],
  ['Lubelszczyzna', 51.15, 22.6],
  ['Ziemia Lubuska', 52.15, 15.3],
  ['Podhale', 49.45, 20.0],
  ['Ziemia Chełmińska', 53.25, 18.75],
]);

// The belts of lowlands, lake districts, uplands and mountains, and their main regions.
export const KRAINY_POLSKI = inPoland([
  ['Pobrzeże Koszalińskie', 54.35, 16.4],
  ['Pobrzeże Gdańskie', 54.55, 18.2],
  ['Pobrzeże Szczecińskie', 53.6, 14.9],
  ['Pojezierze Pomorskie', 53.75, 17.0],
  ['Pojezierze Mazurskie', 53.75, 21.25],
  ['Pojezierze Wielkopolskie', 52.6, 17.4],
  ['Pojezierze Lubuskie', 52.3, 15.1],
  ['Nizina Mazowiecka', 52.25, 20.5],
  ['Nizina Podlaska', 52.6, 22.6],
  ['Nizina Wielkopolska', 51.95, 18.0],
  ['Nizina Śląska', 51.05, 17.0],
  ['Polesie', 51.5, 23.1],
  ['Wyżyna Lubelska', 50.95, 22.55],
  ['Roztocze', 50.55, 23.2],
  ['Wyżyna Śląska', 50.35, 18.9],
  ['Wyżyna Krakowsko-Częstochowska', 50.65, 19.45],
  ['Wyżyna Kielecka', 50.8, 20.6],
  ['Kotlina Sandomierska', 50.3, 21.9],
  ['Kotlina Oświęcimska', 50.0, 19.1],
  ['Przedgórze Sudeckie', 50.8, 16.85],
  ['Sudety', 50.75, 16.25],
  ['Karpaty', 49.55, 20.6],
]);

// The 23 national parks, each by its own name without the words "Park Narodowy": Tatrzański for
// Tatrzański Park Narodowy, Gór Stołowych for Park Narodowy Gór Stołowych.
export const PARKI_NARODOWE = inPoland([
  ['Babiogórski', 49.585, 19.52],
  ['Białowieski', 52.75, 23.85],
  ['Biebrzański', 53.45, 22.65],
  ['Bieszczadzki', 49.12, 22.62],
  ['Bory Tucholskie', 53.83, 17.55],
  ['Drawieński', 53.1, 15.9],
  ['Gorczański', 49.56, 20.17],
  ['Gór Stołowych', 50.46, 16.35],
  ['Kampinoski', 52.33, 20.55],
  ['Karkonoski', 50.77, 15.6],
  ['Magurski', 49.52, 21.45],
  ['Narwiański', 53.05, 22.85],
  ['Ojcowski', 50.21, 19.82],
  ['Pieniński', 49.42, 20.36],
  ['Poleski', 51.43, 23.2],
  ['Roztoczański', 50.6, 23.0],
  ['Słowiński', 54.71, 17.3],
  ['Świętokrzyski', 50.88, 21.0],
  ['Tatrzański', 49.24, 19.95],
  ['Ujście Warty', 52.58, 14.8],
  ['Wielkopolski', 52.27, 16.8],
  ['Wigierski', 54.05, 23.05],
  ['Woliński', 53.93, 14.5],
]);
