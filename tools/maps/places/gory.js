// Mountain ranges and peaks, each [name, latitude, longitude, ISO codes of the countries it lies
// in]. No package of the registries names relief features, so these positions are chosen by hand:
// a peak's is its summit (to some 100 m), a range's a place well inside the range, away from the
// peaks the same map asks. The build checks that each lies on the land of its countries and on
// no lake; the table is what a reviewer checks against an atlas.
const PL = ['PL'];

export const GORY_POLSKI = [
  ['Tatry', 49.235, 19.87, ['PL', 'SK']],
  ['Pieniny', 49.415, 20.38, PL],
  ['Beskidy', 49.70, 19.95, PL],
  ['Bieszczady', 49.28, 22.40, PL],
  ['Sudety', 50.95, 15.95, PL],
  ['Karkonosze', 50.805, 15.52, ['PL', 'CZ']],
  ['Góry Izerskie', 50.88, 15.28, PL],
  ['Góry Stołowe', 50.47, 16.35, PL],
  ['Góry Sowie', 50.65, 16.56, PL],
  ['Góry Świętokrzyskie', 50.84, 21.17, PL],
  ['Gorce', 49.55, 20.15, PL],
  ['Rysy', 49.1795, 20.0881, ['PL', 'SK']],
  ['Śnieżka', 50.7360, 15.7399, ['PL', 'CZ']],
  ['Babia Góra', 49.5731, 19.5294, ['PL', 'SK']],
  ['Tarnica', 49.0750, 22.7267, PL],
  ['Łysica', 50.8919, 20.8978, PL],
  ['Śnieżnik', 50.2075, 16.8478, ['PL', 'CZ']],
  ['Skrzyczne', 49.6844, 19.0306, PL],
];

export const GORY_EUROPY = [
  ['Alpy', 47.05, 11.5, ['AT']],
  ['Pireneje', 42.85, -0.9, ['ES', 'FR']],
  ['Karpaty', 47.4, 25.1, ['RO']],
  ['Apeniny', 42.4, 13.3, ['IT']],
  ['Góry Skandynawskie', 64.5, 14.0, ['NO', 'SE']],
  ['Kaukaz', 43.0, 41.3, ['GE', 'RU']],
  ['Bałkany', 42.75, 25.0, ['BG']],
  ['Góry Dynarskie', 43.9, 17.4, ['BA']],
  ['Rodopy', 41.6, 24.6, ['BG']],
  ['Masyw Centralny', 45.3, 3.0, ['FR']],
  ['Góry Kantabryjskie', 43.05, -5.3, ['ES']],
  ['Sudety', 50.7, 16.2, ['PL', 'CZ']],
  ['Ardeny', 50.1, 5.6, ['BE', 'LU']],
  ['Wogezy', 48.1, 7.0, ['FR']],
  ['Szwarcwald', 48.3, 8.2, ['DE']],
  ['Jura', 46.9, 6.7, ['CH', 'FR']],
  ['Góry Betyckie', 37.9, -2.6, ['ES']],
  ['Pindos', 39.7, 21.2, ['GR']],
  ['Mont Blanc', 45.8326, 6.8652, ['FR', 'IT']],
  ['Elbrus', 43.3499, 42.4453, ['RU']],
  ['Gerlach', 49.1639, 20.1339, ['SK']],
  ['Olimp', 40.0857, 22.3583, ['GR']],
  ['Etna', 37.7510, 14.9934, ['IT']],
  ['Wezuwiusz', 40.8214, 14.4261, ['IT']],
  ['Mulhacén', 37.0534, -3.3111, ['ES']],
  ['Aneto', 42.6311, 0.6578, ['ES']],
  ['Galdhøpiggen', 61.6364, 8.3125, ['NO']],
];

// The world's ranges, and the highest peak of each continent (Elbrus for Europe, Kosciuszko for
// Australia's mainland, as Polish school atlases give them).
export const GORY_SWIATA = [
  ['Himalaje', 31.0, 79.0, ['IN', 'CN', 'NP']],
  ['Andy', -23.0, -67.4, ['AR', 'BO', 'CL']],
  ['Góry Skaliste', 44.5, -110.0, ['US']],
  ['Alpy', 46.6, 9.5, ['CH', 'AT', 'IT']],
  ['Ural', 61.0, 59.3, ['RU']],
  ['Atlas', 31.3, -7.2, ['MA']],
  ['Appalachy', 38.0, -80.0, ['US']],
  ['Tienszan', 42.0, 79.0, ['KG', 'CN', 'KZ']],
  ['Ałtaj', 49.5, 88.5, ['RU', 'MN', 'KZ', 'CN']],
  ['Hindukusz', 35.6, 70.3, ['AF']],
  ['Góry Smocze', -29.4, 29.3, ['ZA', 'LS']],
  ['Wielkie Góry Wododziałowe', -30.5, 151.2, ['AU']],
  ['Góry Skandynawskie', 65.0, 14.5, ['NO', 'SE']],
  ['Mount Everest', 27.9881, 86.9250, ['NP', 'CN']],
  ['Aconcagua', -32.6532, -70.0109, ['AR']],
  ['Denali', 63.0692, -151.0070, ['US']],
  ['Kilimandżaro', -3.0674, 37.3556, ['TZ']],
  ['Elbrus', 43.3499, 42.4453, ['RU']],
  ['Masyw Vinsona', -78.5254, -85.6171, ['AQ']],
  ['Góra Kościuszki', -36.4559, 148.2636, ['AU']],
];
