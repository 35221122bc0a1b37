// Polish names of first-level divisions, by their name in Natural Earth's admin-1 layer.
// A division missing from its table keeps the data's name, written without diacritics.

export const STANY_USA = {
  California: 'Kalifornia',
  Colorado: 'Kolorado',
  Florida: 'Floryda',
  Hawaii: 'Hawaje',
  Louisiana: 'Luizjana',
  Mississippi: 'Missisipi',
  'New Mexico': 'Nowy Meksyk',
  'New York': 'Nowy Jork',
  'North Carolina': 'Karolina Północna',
  'North Dakota': 'Dakota Północna',
  Pennsylvania: 'Pensylwania',
  'South Carolina': 'Karolina Południowa',
  'South Dakota': 'Dakota Południowa',
  Texas: 'Teksas',
  Virginia: 'Wirginia',
  Washington: 'Waszyngton',
  'West Virginia': 'Wirginia Zachodnia',
};

export const LANDY_NIEMIEC = {
  'Baden-Württemberg': 'Badenia-Wirtembergia',
  Bayern: 'Bawaria',
  Berlin: 'Berlin',
  Brandenburg: 'Brandenburgia',
  Bremen: 'Brema',
  Hamburg: 'Hamburg',
  Hessen: 'Hesja',
  'Mecklenburg-Vorpommern': 'Meklemburgia-Pomorze Przednie',
  Niedersachsen: 'Dolna Saksonia',
  'Nordrhein-Westfalen': 'Nadrenia Północna-Westfalia',
  'Rheinland-Pfalz': 'Nadrenia-Palatynat',
  Saarland: 'Saara',
  Sachsen: 'Saksonia',
  'Sachsen-Anhalt': 'Saksonia-Anhalt',
  'Schleswig-Holstein': 'Szlezwik-Holsztyn',
  Thüringen: 'Turyngia',
};

export const KRAJE_AUSTRII = {
  Kärnten: 'Karyntia',
  Niederösterreich: 'Dolna Austria',
  Oberösterreich: 'Górna Austria',
  Steiermark: 'Styria',
  Tirol: 'Tyrol',
  Wien: 'Wiedeń',
};

export const PROWINCJE_KANADY = {
  'British Columbia': 'Kolumbia Brytyjska',
  'New Brunswick': 'Nowy Brunszwik',
  'Newfoundland and Labrador': 'Nowa Fundlandia i Labrador',
  'Northwest Territories': 'Terytoria Północno-Zachodnie',
  'Nova Scotia': 'Nowa Szkocja',
  'Prince Edward Island': 'Wyspa Księcia Edwarda',
  Yukon: 'Jukon',
};

export const STANY_AUSTRALII = {
  'Australian Capital Territory': 'Terytorium Stołeczne Australii',
  'New South Wales': 'Nowa Południowa Walia',
  'Northern Territory': 'Terytorium Północne',
  'South Australia': 'Australia Południowa',
  Victoria: 'Wiktoria',
  'Western Australia': 'Australia Zachodnia',
};

export const STANY_BRAZYLII = {
  'Distrito Federal': 'Dystrykt Federalny',
};

export const STANY_MEKSYKU = {
  'Distrito Federal': 'Miasto Meksyk',
  México: 'Meksyk',
  Yucatán: 'Jukatan',
  'Baja California': 'Kalifornia Dolna',
  'Baja California Sur': 'Kalifornia Dolna Południowa',
};

export const PROWINCJE_ARGENTYNY = {
  'Buenos Aires': 'Prowincja Buenos Aires',
  'Ciudad de Buenos Aires': 'Buenos Aires',
  'Tierra del Fuego': 'Ziemia Ognista',
};

export const OBWODY_UKRAINY = {
  Cherkasy: 'Czerkaski',
  Chernihiv: 'Czernihowski',
  Chernivtsi: 'Czerniowiecki',
  Crimea: 'Krym',
  "Dnipropetrovs'k": 'Dniepropetrowski',
  "Donets'k": 'Doniecki',
  "Ivano-Frankivs'k": 'Iwanofrankiwski',
  Kharkiv: 'Charkowski',
  Kherson: 'Chersoński',
  "Khmel'nyts'kyy": 'Chmielnicki',
  Kirovohrad: 'Kirowohradzki',
  'Kiev City': 'Kijów',
  Kiev: 'Kijowski',
  "Luhans'k": 'Ługański',
  "L'viv": 'Lwowski',
  Mykolayiv: 'Mikołajowski',
  Odessa: 'Odeski',
  Poltava: 'Połtawski',
  Rivne: 'Rówieński',
  Sevastopol: 'Sewastopol',
  Sumy: 'Sumski',
  "Ternopil'": 'Tarnopolski',
  Vinnytsya: 'Winnicki',
  Volyn: 'Wołyński',
  Transcarpathia: 'Zakarpacki',
  Zaporizhzhya: 'Zaporoski',
  Zhytomyr: 'Żytomierski',
};

export const KRAJE_CZECH = {
  Zlínský: 'Zliński',
  Ústecký: 'Ustecki',
  Plzeňský: 'Pilzneński',
  Olomoucký: 'Ołomuniecki',
  Pardubický: 'Pardubicki',
  Jihomoravský: 'Południowomorawski',
  Jihočeský: 'Południowoczeski',
  Vysočina: 'Wysoczyna',
  Karlovarský: 'Karlowarski',
  Královéhradecký: 'Kralowohradecki',
  Liberecký: 'Liberecki',
  Moravskoslezský: 'Morawsko-Śląski',
  Středočeský: 'Środkowoczeski',
  Prague: 'Praga',
};

// Australia's small external territories: islets that would take a point apart from the states.
export const AUSTRALIAN_ISLETS = ['Jervis Bay Territory', 'Lord Howe Island', 'Macquarie Island'];

export const PROWINCJE_CHIN = {
  Beijing: 'Pekin',
  Tianjin: 'Tiencin',
  Shanghai: 'Szanghaj',
  'Inner Mongol': 'Mongolia Wewnętrzna',
  Xinjiang: 'Sinciang',
  Xizang: 'Tybet',
};

// Islands China claims, drawn but not asked.
export const CHINESE_ISLETS = ['Paracel Islands'];
