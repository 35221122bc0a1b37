// The world's deserts, each [name, latitude, longitude, ISO codes of the countries it lies in], as
// places/gory.js: positions chosen by hand well inside each desert, checked by the build to lie on
// the land of its countries.
export const PUSTYNIE_SWIATA = [
  ['Sahara', 24.0, 4.0, ['DZ']],
  ['Pustynia Libijska', 25.0, 26.5, ['EG', 'LY']],
  ['Pustynia Nubijska', 20.5, 33.0, ['SD']],
  ['Kalahari', -23.0, 22.5, ['BW']],
  ['Namib', -24.7, 15.3, ['NA']],
  ['Rub al-Chali', 20.0, 50.5, ['SA']],
  ['Pustynia Syryjska', 32.5, 39.5, ['SA', 'JO', 'IQ', 'SY']],
  ['Gobi', 43.0, 104.0, ['MN', 'CN']],
  ['Takla Makan', 39.0, 83.0, ['CN']],
  ['Kara-kum', 38.8, 59.0, ['TM']],
  ['Kyzył-kum', 42.6, 64.8, ['UZ', 'KZ']],
  ['Thar', 27.0, 71.3, ['IN', 'PK']],
  ['Wielka Pustynia Piaszczysta', -20.5, 124.5, ['AU']],
  ['Wielka Pustynia Wiktorii', -28.5, 128.5, ['AU']],
  ['Atakama', -24.0, -69.6, ['CL']],
  ['Mojave', 35.0, -116.0, ['US']],
  ['Pustynia Patagońska', -45.0, -69.0, ['AR']],
];
