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

// GeoNames codes the states by their postal abbreviations, Natural Earth by their FIPS numbers.
export const FIPS_OF_US_STATES = {
  AL: '01', AK: '02', AZ: '04', AR: '05', CA: '06', CO: '08', CT: '09', DE: '10', DC: '11', FL: '12', GA: '13',
  HI: '15', ID: '16', IL: '17', IN: '18', IA: '19', KS: '20', KY: '21', LA: '22', ME: '23', MD: '24', MA: '25',
  MI: '26', MN: '27', MS: '28', MO: '29', MT: '30', NE: '31', NV: '32', NH: '33', NJ: '34', NM: '35', NY: '36',
  NC: '37', ND: '38', OH: '39', OK: '40', OR: '41', PA: '42', RI: '44', SC: '45', SD: '46', TN: '47', TX: '48',
  UT: '49', VT: '50', VA: '51', WA: '53', WV: '54', WI: '55', WY: '56',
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

// Divisions the admin-1 layer has only as their smaller units: each table gives the Polish name
// of the division a unit belongs to, by an attribute of the unit (the FIPS code of its old
// region, or its part of the United Kingdom) or by the unit's own name.

// The United Kingdom's four countries, by the unit's `gu_a3`.
export const KRAJE_W_BRYTANII = {
  ENG: 'Anglia',
  SCT: 'Szkocja',
  WLS: 'Walia',
  NIR: 'Irlandia Północna',
};

// France's 13 metropolitan regions of 2016. The data's FIPS codes are the 22 regions before the
// merger; each old region went whole into one new region.
export const REGIONY_FRANCJI = {
  FR96: 'Grand Est', // Alsace
  FRA4: 'Grand Est', // Champagne-Ardenne
  FRB2: 'Grand Est', // Lorraine
  FR97: 'Nowa Akwitania', // Aquitaine
  FRB1: 'Nowa Akwitania', // Limousin
  FRB7: 'Nowa Akwitania', // Poitou-Charentes
  FR98: 'Owernia-Rodan-Alpy', // Auvergne
  FRB9: 'Owernia-Rodan-Alpy', // Rhone-Alpes
  FR99: 'Normandia', // Basse-Normandie
  FRA7: 'Normandia', // Haute-Normandie
  FRA1: 'Burgundia-Franche-Comté', // Bourgogne
  FRA6: 'Burgundia-Franche-Comté', // Franche-Comte
  FRA9: 'Oksytania', // Languedoc-Roussillon
  FRB3: 'Oksytania', // Midi-Pyrenees
  FRB4: 'Hauts-de-France', // Nord-Pas-de-Calais
  FRB6: 'Hauts-de-France', // Picardie
  FRA2: 'Bretania',
  FRA3: 'Centre-Val de Loire',
  FRA5: 'Kraj Loary',
  FRA8: 'Île-de-France',
  FRB8: 'Prowansja-Alpy-Lazurowe Wybrzeże',
  FR14: 'Korsyka',
};

// Italy's 20 regions, by the provinces' FIPS codes.
export const REGIONY_WLOCH = {
  IT01: 'Abruzja',
  IT02: 'Basilicata',
  IT03: 'Kalabria',
  IT04: 'Kampania',
  IT05: 'Emilia-Romania',
  IT06: 'Friuli-Wenecja Julijska',
  IT07: 'Lacjum',
  IT08: 'Liguria',
  IT09: 'Lombardia',
  IT10: 'Marche',
  IT11: 'Molise',
  IT12: 'Piemont',
  IT13: 'Apulia',
  IT14: 'Sardynia',
  IT15: 'Sycylia',
  IT16: 'Toskania',
  IT17: 'Trydent-Górna Adyga',
  IT18: 'Umbria',
  IT19: 'Dolina Aosty',
  IT20: 'Wenecja Euganejska',
};

// The data files Liguria's provinces under Piedmont's code.
export const PROWINCJE_WLOCH_POZA_KODEM = {
  Genova: 'IT08', Imperia: 'IT08', 'La Spezia': 'IT08', Savona: 'IT08',
};

// Spain's 17 autonomous communities and its two autonomous cities, by the provinces' FIPS codes.
export const WSPOLNOTY_HISZPANII = {
  SP07: 'Baleary',
  SP80: 'Andaluzja',
  SP81: 'Aragonia',
  SP84: 'Kastylia-La Mancha',
  SP85: 'Kastylia i León',
  SP86: 'Katalonia',
  SP87: 'Madryt',
  SP88: 'Nawarra',
  SP89: 'Walencja',
  SP90: 'Estremadura',
  SP91: 'Galicja',
  SP94: 'Kraj Basków',
  SP95: 'Asturia',
  SP96: 'Murcja',
  ES_CN: 'Wyspy Kanaryjskie',
  ES_CB: 'Kantabria',
  ES_RI: 'La Rioja',
  ES_CE: 'Ceuta',
  ES_ML: 'Melilla',
};

// Provinces whose FIPS code is missing or names another community: the Canary Islands have
// none, Cantabria and La Rioja carry Castile and Leon's, Ceuta and Melilla share one.
export const PROWINCJE_HISZPANII_POZA_KODEM = {
  'Las Palmas': 'ES_CN',
  'Santa Cruz de Tenerife': 'ES_CN',
  Cantabria: 'ES_CB',
  'La Rioja': 'ES_RI',
  Ceuta: 'ES_CE',
  Melilla: 'ES_ML',
};

// Autonomous cities, not communities: drawn, not asked.
export const HISZPANSKIE_MIASTA_AUTONOMICZNE = ['Ceuta', 'Melilla'];

// Russia's eight federal districts (Buryatia and Zabaykalsky Krai in the Far East since 2018),
// by the federal subjects' names in the data. Crimea and Sevastopol are Ukraine's (geodata.js).
const OKREGI = {
  Centralny: ['Belgorod', 'Bryansk', 'Ivanovo', 'Kaluga', 'Kostroma', 'Kursk', 'Lipetsk', 'Moskovsskaya',
    'Moskva', 'Orel', "Ryazan'", 'Smolensk', 'Tambov', 'Tula', "Tver'", 'Vladimir', 'Voronezh', "Yaroslavl'"],
  'Północno-Zachodni': ["Arkhangel'sk", 'City of St. Petersburg', 'Kaliningrad', 'Karelia', 'Komi', 'Leningrad',
    'Murmansk', 'Nenets', 'Novgorod', 'Pskov', 'Vologda'],
  Południowy: ['Adygey', "Astrakhan'", 'Kalmyk', 'Krasnodar', 'Rostov', 'Volgograd'],
  Północnokaukaski: ['Chechnya', 'Dagestan', 'Ingush', 'Kabardin-Balkar', 'Karachay-Cherkess', 'North Ossetia',
    "Stavropol'"],
  Nadwołżański: ['Bashkortostan', 'Chuvash', 'Kirov', 'Mariy-El', 'Mordovia', 'Nizhegorod', 'Orenburg', 'Penza',
    "Perm'", 'Samara', 'Saratov', 'Tatarstan', 'Udmurt', "Ul'yanovsk"],
  // The data leaves one sliver of the Yamal coast (67.1-67.4 deg E, 68.8 deg N) without a name.
  Uralski: ['Chelyabinsk', 'Khanty-Mansiy', 'Kurgan', 'Sverdlovsk', "Tyumen'", 'Yamal-Nenets', null],
  Syberyjski: ['Altay', 'Gorno-Altay', 'Irkutsk', 'Kemerovo', 'Khakass', 'Krasnoyarsk', 'Novosibirsk', 'Omsk',
    'Tomsk', 'Tuva'],
  Dalekowschodni: ['Amur', 'Buryat', 'Chita', 'Chukchi Autonomous Okrug', 'Kamchatka', 'Khabarovsk',
    'Maga Buryatdan', 'Primor\'ye', 'Sakha (Yakutia)', 'Sakhalin', 'Yevrey'],
};

export const OKREGI_ROSJI = new Map(Object.entries(OKREGI)
  .flatMap(([district, subjects]) => subjects.map((subject) => [subject, district])));

// France's overseas departments, not on the map of the metropolitan regions.
export const DEPARTAMENTY_ZAMORSKIE = ['Guadeloupe', 'Guyane française', 'La Réunion', 'Martinique', 'Mayotte'];

export const PROWINCJE_HOLANDII = {
  Drenthe: 'Drenthe',
  Flevoland: 'Flevoland',
  Friesland: 'Fryzja',
  Gelderland: 'Geldria',
  Groningen: 'Groningen',
  Limburg: 'Limburgia',
  'Noord-Brabant': 'Brabancja Północna',
  'Noord-Holland': 'Holandia Północna',
  Overijssel: 'Overijssel',
  Utrecht: 'Utrecht',
  Zeeland: 'Zelandia',
  'Zuid-Holland': 'Holandia Południowa',
};

// The Caribbean Netherlands, special municipalities rather than provinces, far off the map.
export const HOLANDIA_KARAIBSKA = ['Bonaire', 'Saba', 'St. Eustatius'];

// Belgium's ten provinces and the Brussels region, which belongs to none.
export const PROWINCJE_BELGII = {
  Antwerp: 'Antwerpia',
  Brussels: 'Bruksela',
  'East Flanders': 'Flandria Wschodnia',
  'Flemish Brabant': 'Brabancja Flamandzka',
  Hainaut: 'Hainaut',
  Liege: 'Liège',
  Limburg: 'Limburgia',
  Luxembourg: 'Luksemburg',
  Namur: 'Namur',
  'Walloon Brabant': 'Brabancja Walońska',
  'West Flanders': 'Flandria Zachodnia',
};

export const KANTONY_SZWAJCARII = {
  Aargau: 'Argowia',
  'Appenzell Ausserrhoden': 'Appenzell Ausserrhoden',
  'Appenzell Innerrhoden': 'Appenzell Innerrhoden',
  'Basel-Landschaft': 'Bazylea-Okręg',
  'Basel-Stadt': 'Bazylea-Miasto',
  Bern: 'Berno',
  Fribourg: 'Fryburg',
  Genève: 'Genewa',
  Glarus: 'Glarus',
  Graubünden: 'Gryzonia',
  Jura: 'Jura',
  Lucerne: 'Lucerna',
  Neuchâtel: 'Neuchâtel',
  Nidwalden: 'Nidwalden',
  Obwalden: 'Obwalden',
  'Sankt Gallen': 'Sankt Gallen',
  Schaffhausen: 'Szafuza',
  Schwyz: 'Schwyz',
  Solothurn: 'Solura',
  Thurgau: 'Turgowia',
  Ticino: 'Ticino',
  Uri: 'Uri',
  Valais: 'Valais',
  Vaud: 'Vaud',
  Zug: 'Zug',
  Zürich: 'Zurych',
};

export const KRAJE_SLOWACJI = {
  Banskobystrický: 'Bańskobystrzycki',
  Bratislavský: 'Bratysławski',
  Košický: 'Koszycki',
  Nitriansky: 'Nitrzański',
  Prešov: 'Preszowski',
  Trenciansky: 'Trenczyński',
  Trnavský: 'Trnawski',
  Žilinský: 'Żyliński',
};

// Hungary's 19 counties and Budapest. The data has the cities with county rights as units of their
// own, each inside its county; Csongrád is Csongrád-Csanád since 2020, with the same land.
const KOMITATY = {
  'Bács-Kiskun': ['Bács-Kiskun', 'Kecskemét'],
  Baranya: ['Baranya', 'Pécs'],
  Békés: ['Békés', 'Békéscsaba'],
  'Borsod-Abaúj-Zemplén': ['Borsod-Abaúj-Zemplén', 'Miskolc'],
  Budapeszt: ['Budapest'],
  'Csongrád-Csanád': ['Csongrád', 'Szeged', 'Hódmezôvásárhely'],
  Fejér: ['Fejér', 'Székesfehérvár', 'Dunaújváros'],
  'Győr-Moson-Sopron': ['Gyor-Moson-Sopron', 'Gyôr', 'Sopron'],
  'Hajdú-Bihar': ['Hajdú-Bihar', 'Debrecen'],
  Heves: ['Heves', 'Eger'],
  'Jász-Nagykun-Szolnok': ['Jász-Nagykun-Szolnok', 'Szolnok'],
  'Komárom-Esztergom': ['Komárom-Esztergom', 'Tatabánya'],
  Nógrád: ['Nógrád', 'Salgótarján'],
  Pest: ['Pest', 'Érd'],
  Somogy: ['Somogy', 'Kaposvár'],
  'Szabolcs-Szatmár-Bereg': ['Szabolcs-Szatmár-Bereg', 'Nyíregyháza'],
  Tolna: ['Tolna', 'Szekszárd'],
  Vas: ['Vas', 'Szombathely'],
  Veszprém: ['Veszprém'],
  Zala: ['Zala', 'Zalaegerszeg', 'Nagykanizsa'],
};

export const KOMITATY_WEGIER = new Map(Object.entries(KOMITATY)
  .flatMap(([county, units]) => units.map((unit) => [unit, county])));

// Turkey's 81 provinces by the data's names, some of which are misspelt (Zinguldak, Kinkkale).
export const PROWINCJE_TURCJI = {
  Adana: 'Adana',
  Adiyaman: 'Adıyaman',
  Afyonkarahisar: 'Afyonkarahisar',
  Agri: 'Ağrı',
  Aksaray: 'Aksaray',
  Amasya: 'Amasya',
  Ankara: 'Ankara',
  Antalya: 'Antalya',
  Ardahan: 'Ardahan',
  Artvin: 'Artvin',
  Aydin: 'Aydın',
  Balikesir: 'Balıkesir',
  Bartın: 'Bartın',
  Batman: 'Batman',
  Bayburt: 'Bayburt',
  Bilecik: 'Bilecik',
  Bingöl: 'Bingöl',
  Bitlis: 'Bitlis',
  Bolu: 'Bolu',
  Burdur: 'Burdur',
  Bursa: 'Bursa',
  Çanakkale: 'Çanakkale',
  Çankiri: 'Çankırı',
  Çorum: 'Çorum',
  Denizli: 'Denizli',
  Diyarbakir: 'Diyarbakır',
  Düzce: 'Düzce',
  Edirne: 'Edirne',
  Elazig: 'Elazığ',
  Erzincan: 'Erzincan',
  Erzurum: 'Erzurum',
  Eskisehir: 'Eskişehir',
  Gaziantep: 'Gaziantep',
  Giresun: 'Giresun',
  Gümüshane: 'Gümüşhane',
  Hakkari: 'Hakkari',
  Hatay: 'Hatay',
  Iğdir: 'Iğdır',
  Isparta: 'Isparta',
  Istanbul: 'Stambuł',
  Izmir: 'İzmir',
  'K. Maras': 'Kahramanmaraş',
  Karabük: 'Karabük',
  Karaman: 'Karaman',
  Kars: 'Kars',
  Kastamonu: 'Kastamonu',
  Kayseri: 'Kayseri',
  Kilis: 'Kilis',
  Kinkkale: 'Kırıkkale',
  Kirklareli: 'Kırklareli',
  Kirsehir: 'Kırşehir',
  Kocaeli: 'Kocaeli',
  Konya: 'Konya',
  Kütahya: 'Kütahya',
  Malatya: 'Malatya',
  Manisa: 'Manisa',
  Mardin: 'Mardin',
  Mersin: 'Mersin',
  Mugla: 'Muğla',
  Mus: 'Muş',
  Nevsehir: 'Nevşehir',
  Nigde: 'Niğde',
  Ordu: 'Ordu',
  Osmaniye: 'Osmaniye',
  Rize: 'Rize',
  Sakarya: 'Sakarya',
  Samsun: 'Samsun',
  Sanliurfa: 'Şanlıurfa',
  Siirt: 'Siirt',
  Sinop: 'Sinop',
  Sirnak: 'Şırnak',
  Sivas: 'Sivas',
  Tekirdag: 'Tekirdağ',
  Tokat: 'Tokat',
  Trabzon: 'Trabzon',
  Tunceli: 'Tunceli',
  Usak: 'Uşak',
  Van: 'Van',
  Yalova: 'Yalova',
  Yozgat: 'Yozgat',
  Zinguldak: 'Zonguldak',
};

// Japan's prefectures keep their romanised names (the data's Hepburn, macrons dropped), but for the
// three with Polish forms of their own.
export const PREFEKTURY_JAPONII = {
  Hiroshima: 'Hiroszima',
  Kyōto: 'Kioto',
  Tokyo: 'Tokio',
};

// Nigeria's 36 states keep their own names (Nasarawa as the state writes it, not the data's
// Nassarawa). The Federal Capital Territory is drawn, not asked: it has no established Polish name.
export const STANY_NIGERII = {
  Nassarawa: 'Nasarawa',
};
export const NIGERYJSKIE_TERYTORIUM_STOLECZNE = ['Federal Capital Territory'];

export const OKREGI_LITWY = {
  Alytaus: 'Olicki',
  Kauno: 'Kowieński',
  Klaipedos: 'Kłajpedzki',
  Marijampoles: 'Mariampolski',
  Panevezio: 'Poniewieski',
  Šiauliai: 'Szawelski',
  Taurages: 'Tauroski',
  Telšiai: 'Telszański',
  Utenos: 'Uciański',
  Vilniaus: 'Wileński',
};

// Belarus's six oblasts, named as Polish names them (obwód brzeski: Brzeski), and its capital.
export const OBWODY_BIALORUSI = {
  Brest: 'Brzeski',
  'City of Minsk': 'Mińsk',
  Gomel: 'Homelski',
  Grodno: 'Grodzieński',
  Minsk: 'Miński',
  Mogilev: 'Mohylewski',
  Vitebsk: 'Witebski',
};

export const PROWINCJE_RPA = {
  'Eastern Cape': 'Przylądkowa Wschodnia',
  'Free State': 'Wolne Państwo',
  Gauteng: 'Gauteng',
  'KwaZulu-Natal': 'KwaZulu-Natal',
  Limpopo: 'Limpopo',
  Mpumalanga: 'Mpumalanga',
  'North West': 'Północno-Zachodnia',
  'Northern Cape': 'Przylądkowa Północna',
  'Western Cape': 'Przylądkowa Zachodnia',
};

// Portugal's 18 mainland districts keep their own names, but Lisbon's. Its autonomous regions, the
// Azores and Madeira, lie far out in the Atlantic and are not districts.
export const DYSTRYKTY_PORTUGALII = {
  Lisboa: 'Lizbona',
};
export const REGIONY_AUTONOMICZNE_PORTUGALII = ['Azores', 'Madeira'];

// Colombia's 32 departments and Bogota's Capital District keep their own names. San Andrés y
// Providencia lies 700 km north-west in the Caribbean, beyond the map, and the data's unnamed speck
// off the Pacific coast is Malpelo, which is no division.
export const KOLUMBIA_POZA_MAPA = ['San Andrés y Providencia', null];

// Peru's 25 regions and the province of Lima, which belongs to none: the city's province is Lima,
// the region around it Region Lima (as Argentina's Prowincja Buenos Aires).
export const REGIONY_PERU = {
  'Lima Province': 'Lima',
  Lima: 'Region Lima',
};

// Venezuela's 23 states and the Capital District. Vargas is La Guaira since 2019, with the same land.
export const STANY_WENEZUELI = {
  'Distrito Capital': 'Dystrykt Stołeczny',
  Vargas: 'La Guaira',
};
// The Federal Dependencies, islets scattered over the Caribbean: drawn, not asked.
export const DEPENDENCJE_FEDERALNE = ['Dependencias Federales'];

// Bolivia's nine departments; the data's El Beni is the department of Beni.
export const DEPARTAMENTY_BOLIWII = {
  'El Beni': 'Beni',
};

// Ecuador's 24 provinces. The data has the names of Napo and Tungurahua the wrong way round: its
// "Napo" holds Ambato, Tungurahua's capital, its "Tungurahua" Tena, Napo's.
export const PROWINCJE_EKWADORU = {
  Napo: 'Tungurahua',
  Tungurahua: 'Napo',
};
// The Galapagos lie 1,000 km off the coast, beyond the map of the mainland.
export const GALAPAGOS = ['Galápagos'];

// Cuba's 15 provinces. The province of La Habana (the data's older name, Ciudad de la Habana) is the
// city of Havana. The special municipality of the Isla de la Juventud is drawn, not asked: no Polish
// source at hand confirms whether Polish keeps its Spanish name.
export const PROWINCJE_KUBY = {
  'Ciudad de la Habana': 'Hawana',
};
export const KUBA_BEZ_NAZWY_POLSKIEJ = ['Isla de la Juventud'];

// Guatemala's 22 departments (Quetzaltenango as the department writes it, not the data's
// Quezaltenango; the department of Guatemala as Polish writes the capital's name).
export const DEPARTAMENTY_GWATEMALI = {
  Quezaltenango: 'Quetzaltenango',
  Guatemala: 'Gwatemala',
};

// The Republic of Ireland's 26 traditional counties. The data has Dublin as its four local
// authorities, Tipperary as its two ridings (one county since 2014) and Cork, Galway, Limerick and
// Waterford each as the county and the city, both by the county's name.
const HRABSTWA = {
  Carlow: ['Carlow'],
  Cavan: ['Cavan'],
  Clare: ['Clare'],
  Cork: ['Cork'],
  Donegal: ['Donegal'],
  Dublin: ['Dublin', 'Fingal', 'Dún Laoghaire–Rathdown', 'South Dublin'],
  Galway: ['Galway'],
  Kerry: ['Kerry'],
  Kildare: ['Kildare'],
  Kilkenny: ['Kilkenny'],
  Laois: ['Laoighis'],
  Leitrim: ['Leitrim'],
  Limerick: ['Limerick'],
  Longford: ['Longford'],
  Louth: ['Louth'],
  Mayo: ['Mayo'],
  Meath: ['Meath'],
  Monaghan: ['Monaghan'],
  Offaly: ['Offaly'],
  Roscommon: ['Roscommon'],
  Sligo: ['Sligo'],
  Tipperary: ['North Tipperary', 'South Tipperary'],
  Waterford: ['Waterford'],
  Westmeath: ['Westmeath'],
  Wexford: ['Wexford'],
  Wicklow: ['Wicklow'],
};

export const HRABSTWA_IRLANDII = new Map(Object.entries(HRABSTWA)
  .flatMap(([county, units]) => units.map((unit) => [unit, county])));
