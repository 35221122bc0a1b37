// The countries of each continent, by ISO 3166 code, for the maps of countries and capitals.
// Russia and Turkey lie on two continents and are on both maps; so is Cyprus.

export const EUROPA = [
  'AL', 'AT', 'BA', 'BE', 'BG', 'BY', 'CH', 'CY', 'CZ', 'DE', 'DK', 'EE', 'ES', 'FI', 'FR', 'GB', 'GR', 'HR',
  'HU', 'IE', 'IS', 'IT', 'LT', 'LU', 'LV', 'MD', 'ME', 'MK', 'MT', 'NL', 'NO', 'PL', 'PT', 'RO', 'RS', 'RU',
  'SE', 'SI', 'SK', 'TR', 'UA', 'XK', 'AD', 'LI', 'SM', 'MC', 'VA',
];

export const AZJA = [
  'AE', 'AF', 'AM', 'AZ', 'BD', 'BH', 'BN', 'BT', 'CN', 'CY', 'GE', 'ID', 'IL', 'IN', 'IQ', 'IR', 'JO', 'JP',
  'KG', 'KH', 'KP', 'KR', 'KW', 'KZ', 'LA', 'LB', 'LK', 'MM', 'MN', 'MY', 'NP', 'OM', 'PH', 'PK', 'PS', 'QA',
  'RU', 'SA', 'SG', 'SY', 'TH', 'TJ', 'TL', 'TM', 'TR', 'TW', 'UZ', 'VN', 'YE', 'MV',
];

// Western Asia: the Middle East and the Caucasus, on a larger scale than the rest of Asia.
export const AZJA_ZACHODNIA = [
  'AE', 'AM', 'AZ', 'BH', 'CY', 'GE', 'IL', 'IQ', 'IR', 'JO', 'KW', 'LB', 'OM', 'PS', 'QA', 'SA', 'SY', 'TR',
  'YE',
];

export const AFRYKA = [
  'AO', 'BF', 'BI', 'BJ', 'BW', 'CD', 'CF', 'CG', 'CI', 'CM', 'CV', 'DJ', 'DZ', 'EG', 'ER', 'ET', 'GA', 'GH',
  'GM', 'GN', 'GQ', 'GW', 'KE', 'KM', 'LR', 'LS', 'LY', 'MA', 'MG', 'ML', 'MR', 'MU', 'MW', 'MZ', 'NA', 'NE',
  'NG', 'RW', 'SC', 'SD', 'SL', 'SN', 'SO', 'SS', 'ST', 'SZ', 'TD', 'TG', 'TN', 'TZ', 'UG', 'ZA', 'ZM', 'ZW',
];

export const AMERYKA_SRODKOWA = [
  'BZ', 'CR', 'GT', 'HN', 'NI', 'PA', 'SV', 'AG', 'BB', 'BS', 'CU', 'DM', 'DO', 'GD', 'HT', 'JM', 'KN', 'LC',
  'TT', 'VC',
];

export const AMERYKA_POLNOCNA = ['CA', 'US', 'MX', ...AMERYKA_SRODKOWA];

export const AMERYKA_POLUDNIOWA = ['AR', 'BO', 'BR', 'CL', 'CO', 'EC', 'GY', 'PE', 'PY', 'SR', 'UY', 'VE'];

export const OCEANIA = ['AU', 'FJ', 'FM', 'KI', 'MH', 'NR', 'NZ', 'PG', 'PW', 'SB', 'TO', 'TV', 'VU', 'WS'];

// Dependent territories a school atlas names on the political maps of their region: each is drawn
// as its own land and has its point on the states maps of the region. The capitals maps keep to
// the capitals of states.
export const TERYTORIA = {
  AZJA: ['HK'],
  AMERYKA_POLNOCNA: ['GL', 'PR'],
  AMERYKA_SRODKOWA: ['PR'],
  AMERYKA_POLUDNIOWA: ['GF'],
};

// Regions on a larger scale, where the capitals of small or crowded states keep 20 px apart.
export const BALKANY = ['SI', 'HR', 'BA', 'RS', 'ME', 'XK', 'AL', 'MK', 'GR', 'BG', 'RO', 'MD'];

export const AFRYKA_ZACHODNIA = [
  'MR', 'SN', 'GM', 'GW', 'GN', 'SL', 'LR', 'CI', 'ML', 'BF', 'GH', 'TG', 'BJ', 'NE', 'NG', 'CV',
];

export const AFRYKA_WSCHODNIA = ['ER', 'DJ', 'ET', 'SO', 'SS', 'UG', 'KE', 'RW', 'BI', 'TZ'];

export const AFRYKA_POLUDNIOWA = ['NA', 'BW', 'ZA', 'LS', 'SZ', 'ZW', 'MZ', 'ZM', 'MW', 'MG'];

export const WYSPY_PACYFIKU = ['PW', 'FM', 'MH', 'KI', 'NR', 'TV', 'SB', 'VU', 'FJ', 'TO', 'WS'];

export const MIKROPANSTWA = ['AD', 'MC', 'SM', 'LI', 'VA', 'LU', 'CH', 'IT', 'SI', 'AT'];

// Palestine's capital is disputed (East Jerusalem as proclaimed, the authorities sitting in
// Ramallah): it is on no capitals map.
export const NO_AGREED_CAPITAL = ['PS'];

// Left out of a map, with the reason. Each stays on the other maps that show it.
export const LEFT_OUT_CAPITALS = {
  SWIAT: [
    'VA', // Vatican City, 0.2 px from Rome even at 8x; on Europa_mikropanstwa beside it
  ],
};
