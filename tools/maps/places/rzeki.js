// Rivers, each named in Polish as a school atlas names it, with a city it flows through
// (GeoNames id): the river's point is the drawn river nearest to the city's centre. The cities
// are away from the mouths of other rivers, so that the nearest river is the one named.

// GSHHG's rivers, at every resolution, have no Pilica, Wieprz, Bzura, Drwęca, Bóbr, Nysa
// Kłodzka, Wisłok, Prosna, Gwda or Łyna: they wait for a source that draws them.
export const RZEKI_POLSKI = [
  ['Wisła', 3081741], // Włocławek
  ['Odra', 3099213], // Głogów
  ['Warta', 3088171], // Poznań
  ['Bug', 755474], // Włodawa
  ['Narew', 762909], // Ostrołęka
  ['San', 761168], // Przemyśl
  ['Noteć', 3101145], // Czarnków
  ['Nysa Łużycka', 3080231], // Zgorzelec
  ['Dunajec', 763534], // Nowy Sącz
];

// The Volga is left out: along most of its course GSHHG draws it as a chain of reservoirs
// (lakes), which the world map shows too small to take a point.
export const RZEKI_SWIATA = [
  ['Amazonka', 3393768], // Óbidos
  ['Nil', 359792], // Asuan
  ['Jangcy', 1799962], // Nankin
  ['Missisipi', 4641239], // Memphis
  ['Missouri', 5688025], // Bismarck
  ['Mekong', 1651944], // Wientian
  ['Ob', 1496747], // Nowosybirsk
  ['Jenisej', 1502026], // Krasnojarsk
  ['Lena', 2013159], // Jakuck
  ['Kongo', 2314302], // Kinszasa
  ['Niger', 2440485], // Niamey
  ['Ganges', 1253405], // Waranasi
  ['Indus', 1176734], // Hajdarabad
  ['Amur', 2021851], // Komsomolsk nad Amurem
  ['Huang He', 1804430], // Lanzhou
  ['Zambezi', 1026014], // Tete
  ['Parana', 3838583], // Rosario
  ['Orinoko', 3645532], // Ciudad Bolívar
  ['Eufrat', 172955], // Ar-Rakka
  ['Tygrys', 98182], // Bagdad
  ['Irtysz', 1520240], // Pawłodar
  ['Brahmaputra', 1271476], // Guwahati
  ['Święty Wawrzyniec', 6325494], // Quebec
];

export const RZEKI_EUROPY = [
  ['Wołga', 468902], // Jarosław
  ['Dunaj', 3054643], // Budapeszt
  ['Ren', 2886242], // Kolonia
  ['Łaba', 2874545], // Magdeburg
  ['Wisła', 3081741], // Włocławek
  ['Odra', 3099213], // Głogów
  ['Dniepr', 703448], // Kijów
  ['Loara', 2989317], // Orlean
  ['Sekwana', 2982652], // Rouen
  ['Rodan', 2992703], // Montélimar
  ['Tag', 2510409], // Toledo
  ['Ebro', 3104324], // Saragossa
  ['Pad', 3177838], // Cremona
  ['Tamiza', 2643743], // Londyn
  ['Duero', 3104342], // Zamora
  ['Gwadalkiwir', 2510911], // Sewilla
  ['Niemen', 627904], // Grodno
  ['Dniestr', 618577], // Bendery
  ['Don', 501175], // Rostów nad Donem
  ['Prypeć', 625324], // Mozyrz
  ['Garonna', 2972315], // Tuluza
  ['Tyber', 3169070], // Rzym
];

export const RZEKI_AFRYKI = [
  ['Nil', 359792], // Asuan
  ['Nil Biały', 371760], // Kusti
  ['Kongo', 2314302], // Kinszasa
  ['Ubangi', 2389853], // Bangi
  ['Niger', 2440485], // Niamey
  ['Benue', 2331140], // Makurdi
  ['Senegal', 2455518], // Kayes
  ['Zambezi', 1026014], // Tete
  ['Oranje', 945945], // Upington
];

export const RZEKI_AZJI = [
  ['Jangcy', 1799962], // Nankin
  ['Huang He', 1804430], // Lanzhou
  ['Mekong', 1651944], // Wientian
  ['Ganges', 1253405], // Waranasi
  ['Indus', 1176734], // Hajdarabad
  ['Brahmaputra', 1271476], // Guwahati
  ['Irawadi', 1311874], // Mandalaj
  ['Eufrat', 172955], // Ar-Rakka
  ['Tygrys', 98182], // Bagdad
  ['Amur', 2021851], // Komsomolsk nad Amurem
  ['Ob', 1496747], // Nowosybirsk
  ['Irtysz', 1520240], // Pawłodar
];

export const RZEKI_AMERYKI_POLUDNIOWEJ = [
  ['Amazonka', 3393768], // Óbidos
  ['Parana', 3838583], // Rosario
  ['Orinoko', 3645532], // Ciudad Bolívar
  ['Paragwaj', 3439389], // Asunción
  ['Urugwaj', 3441243], // Paysandú
  ['Madeira', 3662762], // Porto Velho
  ['Magdalena', 3689169], // Barrancabermeja
];

export const RZEKI_AMERYKI_POLNOCNEJ = [
  ['Missisipi', 4641239], // Memphis
  ['Missouri', 5688025], // Bismarck
  ['Ohio', 4508722], // Cincinnati
  ['Arkansas', 4119403], // Little Rock
  ['Tennessee', 4612862], // Chattanooga
  ['Rio Grande', 5520993], // El Paso
  ['Jukon', 6180550], // Whitehorse
  ['Kolumbia', 5815342], // Wenatchee
  ['Święty Wawrzyniec', 6325494], // Quebec
];

export const RZEKI_AUSTRALII = [
  ['Murray', 2157698], // Mildura
  ['Darling', 2174467], // Bourke
];
