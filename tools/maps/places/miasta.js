// Polish names of cities, by their GeoNames name, for the maps of a country's largest
// cities. A city missing from its table keeps its GeoNames name, written without diacritics,
// unless the map takes only the cities its table names.

export const NIEMCY = {
  Munich: 'Monachium', Köln: 'Kolonia', 'Frankfurt am Main': 'Frankfurt nad Menem', Hannover: 'Hanower',
  Leipzig: 'Lipsk', Nürnberg: 'Norymberga', Dresden: 'Drezno', Bremen: 'Brema', Braunschweig: 'Brunszwik',
  Aachen: 'Akwizgran', Mainz: 'Moguncja', Lübeck: 'Lubeka', Kiel: 'Kilonia', Freiburg: 'Fryburg',
  'Halle (Saale)': 'Halle', Regensburg: 'Ratyzbona', Potsdam: 'Poczdam', Trier: 'Trewir', Koblenz: 'Koblencja',
  Cottbus: 'Chociebuz', 'Frankfurt (Oder)': 'Frankfurt nad Odrą', Bautzen: 'Budziszyn',
};

export const FRANCJA = {
  Paris: 'Paryż', Marseille: 'Marsylia', Toulouse: 'Tuluza', Nice: 'Nicea', Strasbourg: 'Strasburg', 'Le Havre': 'Hawr',
  Toulon: 'Tulon', Orléans: 'Orlean', Mulhouse: 'Miluza', Avignon: 'Awinion', Versailles: 'Wersal',
  Dunkerque: 'Dunkierka',
};

export const WLOCHY = {
  Rome: 'Rzym', Milan: 'Mediolan', Naples: 'Neapol', Turin: 'Turyn', Genoa: 'Genua', Bologna: 'Bolonia',
  Florence: 'Florencja', Messina: 'Mesyna', Verona: 'Werona', Padova: 'Padwa', Trieste: 'Triest',
  Venice: 'Wenecja', Mestre: 'Wenecja', 'Reggio Calabria': 'Reggio di Calabria', Siracusa: 'Syrakuzy',
  Ancona: 'Ankona', Trento: 'Trydent', Ravenna: 'Rawenna', Pisa: 'Piza', "Reggio nell'Emilia": 'Reggio Emilia',
};

export const HISZPANIA = {
  Sevilla: 'Sewilla', Zaragoza: 'Saragossa', Valencia: 'Walencja', Murcia: 'Murcja',
  'Las Palmas de Gran Canaria': 'Las Palmas', Córdoba: 'Kordoba', 'Gasteiz / Vitoria': 'Vitoria',
  Cartagena: 'Kartagena', 'Donostia / San Sebastián': 'San Sebastian', Palma: 'Palma de Mallorca',
};

export const WIELKA_BRYTANIA = {
  London: 'Londyn', Edinburgh: 'Edynburg', 'Kingston upon Hull': 'Hull', 'Newcastle upon Tyne': 'Newcastle',
  Oxford: 'Oksford',
};

export const USA = {
  'New York City': 'Nowy Jork', Philadelphia: 'Filadelfia', 'Washington, D.C.': 'Waszyngton',
  'New Orleans': 'Nowy Orlean', 'Saint Louis': 'St Louis', 'Lexington-Fayette': 'Lexington',
};

export const CZECHY = {
  Prague: 'Praga', Pilsen: 'Pilzno', 'České Budějovice': 'Czeskie Budziejowice', Olomouc: 'Ołomuniec',
  'Karlovy Vary': 'Karlowe Wary', Opava: 'Opawa', Ostrava: 'Ostrawa', Jihlava: 'Jihlawa',
  'Český Těšín': 'Czeski Cieszyn', 'Ústí nad Labem': 'Uście nad Łabą', 'Hradec Králové': 'Hradec Kralove',
  'Mladá Boleslav': 'Młoda Bolesław', Znojmo: 'Znojmo', Cheb: 'Cheb',
};

export const JAPONIA = {
  Tokyo: 'Tokio', Yokohama: 'Jokohama', Kyoto: 'Kioto', 'Gifu-shi': 'Gifu', 'Nara-shi': 'Nara', 'Fukui-shi': 'Fukui',
  // GeoNames files the city of Wakayama under the name of its Minato ward.
  Minato: 'Wakayama',
};

// The maps below take only the cities named here: the data's names are English transcriptions.
export const ROSJA = {
  Moscow: 'Moskwa', 'Saint Petersburg': 'Petersburg', Novosibirsk: 'Nowosybirsk', Yekaterinburg: 'Jekaterynburg',
  'Nizhniy Novgorod': 'Niżny Nowogród', Samara: 'Samara', Omsk: 'Omsk', Kazan: 'Kazań',
  'Rostov-na-Donu': 'Rostów nad Donem', Chelyabinsk: 'Czelabińsk', Ufa: 'Ufa', Volgograd: 'Wołgograd',
  Perm: 'Perm', Krasnoyarsk: 'Krasnojarsk', Saratov: 'Saratów', Voronezh: 'Woroneż', Krasnodar: 'Krasnodar',
  Yaroslavl: 'Jarosław', Barnaul: 'Barnauł', Vladivostok: 'Władywostok', Irkutsk: 'Irkuck',
  Khabarovsk: 'Chabarowsk', Orenburg: 'Orenburg', Tyumen: 'Tiumeń', Tomsk: 'Tomsk', Murmansk: 'Murmańsk',
  'Arkhangel’sk': 'Archangielsk', Yakutsk: 'Jakuck', Magadan: 'Magadan', Norilsk: 'Norylsk',
  'Petropavlovsk-Kamchatsky': 'Pietropawłowsk Kamczacki', Kaliningrad: 'Królewiec', Astrakhan: 'Astrachań',
  Makhachkala: 'Machaczkała', Sochi: 'Soczi', Smolensk: 'Smoleńsk', Tula: 'Tuła', Kirov: 'Kirow',
  'Ulan-Ude': 'Ułan Ude', Chita: 'Czyta', Surgut: 'Surgut', Vorkuta: 'Workuta', Anadyr: 'Anadyr',
  'Yuzhno-Sakhalinsk': 'Jużnosachalińsk', Syktyvkar: 'Syktywkar', Novokuznetsk: 'Nowokuźnieck',
  Kemerovo: 'Kemerowo', 'Naryan-Mar': 'Narjan-Mar', Salekhard: 'Salechard', Khatanga: 'Chatanga',
  Tiksi: 'Tiksi', Igarka: 'Igarka', 'Khanty-Mansiysk': 'Chanty-Mansyjsk', Bratsk: 'Brack', Vologda: 'Wołogda',
  Petrozavodsk: 'Pietrozawodsk', Pskov: 'Psków', 'Velikiy Novgorod': 'Nowogród Wielki', Kursk: 'Kursk',
  Komsomolsk: 'Komsomolsk nad Amurem', 'Komsomolsk-on-Amur': 'Komsomolsk nad Amurem',
  Blagoveshchensk: 'Błagowieszczeńsk', Abakan: 'Abakan', Kyzyl: 'Kyzył',
};

export const UKRAINA = {
  Kyiv: 'Kijów', Kharkiv: 'Charków', Dnipro: 'Dniepr', Donetsk: 'Donieck', Odessa: 'Odessa',
  Zaporizhia: 'Zaporoże', Lviv: 'Lwów', 'Kryvyi Rih': 'Krzywy Róg', Mykolayiv: 'Mikołajów', Mariupol: 'Mariupol',
  Luhansk: 'Ługańsk', Sevastopol: 'Sewastopol', Khmelnytskyi: 'Chmielnicki', Vinnytsia: 'Winnica',
  Simferopol: 'Symferopol', Kherson: 'Chersoń', Poltava: 'Połtawa', Chernihiv: 'Czernihów', Cherkasy: 'Czerkasy',
  Sumy: 'Sumy', Zhytomyr: 'Żytomierz', Rivne: 'Równe', Kropyvnytskyi: 'Kropywnycki', Chernivtsi: 'Czerniowce',
  Ternopil: 'Tarnopol', Kremenchuk: 'Krzemieńczuk', Lutsk: 'Łuck', 'Ivano-Frankivsk': 'Iwano-Frankiwsk',
  'Bila Tserkva': 'Biała Cerkiew', Melitopol: 'Melitopol', Kerch: 'Kercz', Uzhgorod: 'Użhorod',
  Berdyansk: 'Berdiańsk', 'Kamianets-Podilskyi': 'Kamieniec Podolski', Konotop: 'Konotop', Uman: 'Humań',
  Berdychiv: 'Berdyczów', Drohobych: 'Drohobycz', Yalta: 'Jałta', Mukacheve: 'Mukaczewo', Kovel: 'Kowel',
  Izmail: 'Izmaił', 'Kramators’k': 'Kramatorsk', Sloviansk: 'Słowiańsk', Pavlohrad: 'Pawłohrad',
};

export const CHINY = {
  Shanghai: 'Szanghaj', Beijing: 'Pekin', Tianjin: 'Tiencin', Guangzhou: 'Kanton', Shenzhen: 'Shenzhen',
  Wuhan: 'Wuhan', Chongqing: 'Chongqing', Chengdu: 'Chengdu', Nanjing: 'Nankin', 'Xi’an': 'Xian',
  Shenyang: 'Shenyang', Hangzhou: 'Hangzhou', Harbin: 'Harbin', Jinan: 'Jinan', Zhengzhou: 'Zhengzhou',
  Changchun: 'Changchun', Dalian: 'Dalian', Kunming: 'Kunming', Qingdao: 'Qingdao', Xiamen: 'Xiamen',
  Ningbo: 'Ningbo', Taiyuan: 'Taiyuan', Hefei: 'Hefei', Changsha: 'Changsha', Ürümqi: 'Urumczi',
  Shijiazhuang: 'Shijiazhuang', Lanzhou: 'Lanzhou', Nanchang: 'Nanchang', Baotou: 'Baotou', Fuzhou: 'Fuzhou',
  Guiyang: 'Guiyang', Lhasa: 'Lhasa', Xining: 'Xining', Yinchuan: 'Yinchuan', Hohhot: 'Huhehaote',
  Nanning: 'Nanning', Haikou: 'Haikou', Kashgar: 'Kaszgar', Qiqihar: 'Qiqihar', Hailar: 'Hailar',
  Golmud: 'Golmud', Hami: 'Hami', Luoyang: 'Luoyang', Datong: 'Datong', Jilin: 'Jilin',
};
