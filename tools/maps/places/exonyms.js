// The Polish names of cities and capitals: one table every map takes its names from, so that a
// place has one name on every map. The form is a Polish school atlas's where Polish has a name of
// its own (Madryt, Mediolan, Frankfurt nad Menem), and the local name otherwise; a name that would
// be ambiguous carries its qualifier. Names are written here with their diacritics; the maps drop
// them (names.js).
//
// Each row: [GeoNames id, name, latitude, longitude], by ISO country code, the most populous
// first. The coordinates are GeoNames', rounded to 1e-4 deg: the points are projected from them,
// and the build checks them against the GeoNames record of the id, which catches a wrong id.
// The comment gives GeoNames' name where it differs from the Polish one.
import { typable } from '../names.js';

const CITIES = [
  // AD
  [3041563, 'Andora', 42.5078, 1.5211], // Andorra la Vella
  // AE
  [292968, 'Abu Zabi', 24.4512, 54.3970], // Abu Dhabi
  // AF
  [1138958, 'Kabul', 34.5281, 69.1723],
  // AG
  [3576022, 'Saint Johns', 17.1210, -61.8433], // Saint John’s
  // AL
  [3183875, 'Tirana', 41.3275, 19.8189],
  // AM
  [616052, 'Erywan', 40.1811, 44.5136], // Yerevan
  // AO
  [2240449, 'Luanda', -8.8368, 13.2343],
  // AR
  [3435910, 'Buenos Aires', -34.6131, -58.3772],
  [3836873, 'Tucumán', -26.8241, -65.2226], // San Miguel de Tucumán
  [3837702, 'Catamarca', -28.4696, -65.7852], // San Fernando del Valle de Catamarca
  [3860259, 'Córdoba', -31.4135, -64.1810],
  [3844421, 'Mendoza', -32.8908, -68.8272],
  [3432043, 'La Plata', -34.9215, -57.9545],
  [3838233, 'Salta', -24.7859, -65.4117],
  [3836277, 'Santa Fe', -31.6488, -60.7087],
  [3837213, 'San Juan', -31.5375, -68.5364],
  [3429577, 'Resistencia', -27.4606, -58.9839],
  [3835869, 'Santiago del Estero', -27.7951, -64.2615],
  [3435217, 'Corrientes', -27.4678, -58.8344],
  [3429886, 'Posadas', -27.3671, -55.8961],
  [3836564, 'San Salvador de Jujuy', -24.1946, -65.2971],
  [3841956, 'Paraná', -31.7327, -60.5290],
  [3843123, 'Neuquén', -38.9516, -68.0591],
  [3433899, 'Formosa', -26.1849, -58.1731],
  [3837056, 'San Luis', -33.2950, -66.3356],
  [3848950, 'La Rioja', -29.4110, -66.8507],
  [3835994, 'Santa Rosa', -36.6167, -64.2833],
  [3838859, 'Río Gallegos', -51.6226, -69.2181],
  [3833367, 'Ushuaia', -54.8108, -68.3159],
  [3832899, 'Viedma', -40.8135, -62.9967],
  [3839307, 'Rawson', -43.3002, -65.1023],
  // AT
  [2761369, 'Wieden', 48.2085, 16.3721], // Vienna
  [2778067, 'Graz', 47.0667, 15.4500],
  [2766824, 'Salzburg', 47.7994, 13.0440],
  [2775220, 'Innsbruck', 47.2627, 11.3945],
  // AU
  [2147714, 'Sydney', -33.8678, 151.2073],
  [2063523, 'Perth', -31.9522, 115.8614],
  [2172517, 'Canberra', -35.2835, 149.1281],
  [2073124, 'Darwin', -12.4611, 130.8418],
  [2158177, 'Melbourne', -37.8140, 144.9633],
  [2174003, 'Brisbane', -27.4679, 153.0281],
  [2078025, 'Adelaide', -34.9287, 138.5986],
  [2163355, 'Hobart', -42.8794, 147.3294],
  // AZ
  [587084, 'Baku', 40.3777, 49.8920],
  // BA
  [3191281, 'Sarajewo', 43.8486, 18.3564], // Sarajevo
  // BB
  [3374036, 'Bridgetown', 13.1073, -59.6202],
  // BD
  [1185241, 'Dhaka', 23.7104, 90.4074],
  // BE
  [2800866, 'Bruksela', 50.8505, 4.3488], // Brussels
  [2803138, 'Antwerpia', 51.2205, 4.4003], // Antwerpen
  [2797656, 'Gandawa', 51.0500, 3.7167], // Gent
  [2800931, 'Brugia', 51.2089, 3.2242], // Brugge
  [2789786, 'Ostenda', 51.2155, 2.9270], // Ostend
  // BF
  [2357048, 'Wagadugu', 12.3657, -1.5339], // Ouagadougou
  // BG
  [727011, 'Sofia', 42.6975, 23.3241],
  // BH
  [290340, 'Manama', 26.2279, 50.5857],
  // BI
  [426272, 'Gitega', -3.4271, 29.9246],
  // BJ
  [2392087, 'Porto-Novo', 6.4965, 2.6036],
  // BN
  [1820906, 'Bandar Seri Begawan', 4.8903, 114.9401],
  // BO
  [3903987, 'Sucre', -19.0333, -65.2627],
  // BR
  [3448439, 'Sao Paulo', -23.5475, -46.6361], // São Paulo
  [3469058, 'Brasilia', -15.7797, -47.9297], // Brasília
  [3663517, 'Manaus', -3.1019, -60.0250],
  [3451190, 'Rio de Janeiro', -22.9064, -43.1822],
  [3450554, 'Salvador', -12.9711, -38.5108],
  [3399415, 'Fortaleza', -3.7172, -38.5431],
  [3470127, 'Belo Horizonte', -19.9208, -43.9378],
  [3464975, 'Curitiba', -25.4278, -49.2731],
  [3390760, 'Recife', -8.0539, -34.8811],
  [3405870, 'Belém', -1.4558, -48.5044],
  [3452925, 'Porto Alegre', -30.0328, -51.2302],
  [3462377, 'Goiânia', -16.6786, -49.2539],
  [3395981, 'Maceió', -9.6658, -35.7353],
  [3388368, 'São Luís', -2.5297, -44.3028],
  [3394023, 'Natal', -5.7950, -35.2094],
  [3386496, 'Teresina', -5.0892, -42.8019],
  [3467747, 'Campo Grande', -20.4428, -54.6464],
  [3397277, 'João Pessoa', -7.1150, -34.8631],
  [3465038, 'Cuiabá', -15.5961, -56.0967],
  [3471872, 'Aracaju', -10.9111, -37.0717],
  [3463237, 'Florianópolis', -27.5967, -48.5492],
  [3396016, 'Macapá', 0.0389, -51.0664],
  [3444924, 'Vitória', -20.3194, -40.3378],
  [3662762, 'Porto Velho', -8.7619, -63.9039],
  [3662574, 'Rio Branco', -9.9747, -67.8100],
  [3664980, 'Boa Vista', 2.8197, -60.6733],
  [3474574, 'Palmas', -10.1675, -48.3277],
  // BS
  [3571824, 'Nassau', 25.0582, -77.3431],
  // BT
  [1252416, 'Thimphu', 27.4661, 89.6419],
  // BW
  [933773, 'Gaborone', -24.6545, 25.9086],
  // BY
  [625144, 'Minsk', 53.9000, 27.5667],
  // BZ
  [3582672, 'Belmopan', 17.2500, -88.7667],
  // CA
  [6094817, 'Ottawa', 45.4112, -75.6981],
  [6173331, 'Vancouver', 49.2497, -123.1193],
  [5964700, 'Sudbury', 46.4900, -80.9900], // Greater Sudbury
  [5990579, 'Kelowna', 49.8831, -119.4857],
  // St. John's (GeoNames 6324733), the seat of Newfoundland and Labrador, is left out: a pupil
  // cannot type its apostrophe.
  [6167865, 'Toronto', 43.7001, -79.4163],
  [5946768, 'Edmonton', 53.5501, -113.4687],
  [6183235, 'Winnipeg', 49.8844, -97.1470],
  [6325494, 'Québec', 46.8123, -71.2145],
  [6324729, 'Halifax', 44.6464, -63.5729],
  [6174041, 'Victoria', 48.4359, -123.3516],
  [6119109, 'Regina', 50.4501, -104.6178],
  [5957776, 'Fredericton', 45.9454, -66.6656],
  [5920288, 'Charlottetown', 46.2346, -63.1256],
  [6180550, 'Whitehorse', 60.7161, -135.0538],
  [6185377, 'Yellowknife', 62.4541, -114.3725],
  [5983720, 'Iqaluit', 63.7470, -68.5173],
  // CD
  [2314302, 'Kinszasa', -4.3276, 15.3136], // Kinshasa
  // CF
  [2389853, 'Bangi', 4.3612, 18.5550], // Bangui
  // CG
  [2260535, 'Brazzaville', -4.2661, 15.2832],
  // CH
  [2657896, 'Zurych', 47.3667, 8.5500], // Zürich
  [2661552, 'Berno', 46.9481, 7.4474], // Bern
  [2660646, 'Genewa', 46.2022, 6.1457], // Genève
  [2661604, 'Bazylea', 47.5584, 7.5733], // Basel
  [2659994, 'Lozanna', 46.5160, 6.6328], // Lausanne
  [2659811, 'Lucerna', 47.0505, 8.3064], // Luzern
  [2661513, 'Biel', 47.1371, 7.2461], // Biel/Bienne
  [2658761, 'Szafuza', 47.6973, 8.6349], // Schaffhausen
  [2658576, 'Sion', 46.2274, 7.3556], // Sitten
  // CI
  [2279755, 'Jamusukro', 6.8205, -5.2767], // Yamoussoukro
  // CL
  [3871336, 'Santiago', -33.4569, -70.6483],
  // CM
  [2220957, 'Jaunde', 3.8667, 11.5167], // Yaoundé
  // CN
  [1796236, 'Szanghaj', 31.2222, 121.4581], // Shanghai
  [1816670, 'Pekin', 39.9075, 116.3972], // Beijing
  [1792947, 'Tiencin', 39.1422, 117.1767], // Tianjin
  [1809858, 'Kanton', 23.1167, 113.2500], // Guangzhou
  [1795565, 'Shenzhen', 22.5455, 114.0683],
  [1791247, 'Wuhan', 30.5833, 114.2667],
  [1814906, 'Chongqing', 29.5628, 106.5528],
  [1815286, 'Chengdu', 30.6667, 104.0667],
  [1799962, 'Nankin', 32.0617, 118.7778], // Nanjing
  [1790630, 'Xian', 34.2583, 108.9286], // Xi’an
  [2034937, 'Shenyang', 41.7922, 123.4328],
  [1808926, 'Hangzhou', 30.2936, 120.1614],
  [2037013, 'Harbin', 45.7500, 126.6500],
  [1805753, 'Jinan', 36.6683, 116.9972],
  [1784658, 'Zhengzhou', 34.7578, 113.6486],
  [2038180, 'Changchun', 43.8800, 125.3228],
  [1814087, 'Dalian', 38.9122, 121.6022],
  [1804651, 'Kunming', 25.0389, 102.7183],
  [1797929, 'Qingdao', 36.0649, 120.3804],
  [1790645, 'Xiamen', 24.4798, 118.0819],
  [1799397, 'Ningbo', 29.8782, 121.5494],
  [1793511, 'Taiyuan', 37.8694, 112.5603],
  [1808722, 'Hefei', 31.8639, 117.2808],
  [1815577, 'Changsha', 28.1987, 112.9709],
  [1529102, 'Urumczi', 43.8010, 87.6005], // Ürümqi
  [1795270, 'Shijiazhuang', 38.0414, 114.4786],
  [1804430, 'Lanzhou', 36.0570, 103.8399],
  [1800163, 'Nanchang', 28.6840, 115.8531],
  [2036502, 'Jilin', 43.8508, 126.5603],
  [1801792, 'Luoyang', 34.6836, 112.4536],
  [2038432, 'Baotou', 40.5834, 110.0167],
  [1810821, 'Fuzhou', 26.0614, 119.3061],
  [1809461, 'Guiyang', 26.5833, 106.7167],
  [2037799, 'Datong', 40.0936, 113.2914],
  [2035265, 'Qiqihar', 47.3409, 123.9604],
  [1799869, 'Nanning', 22.8167, 108.3167],
  [2036892, 'Huhehaote', 40.8106, 111.6522], // Hohhot
  [1788852, 'Xining', 36.6255, 101.7574],
  [1809078, 'Haikou', 20.0458, 110.3417],
  [1786657, 'Yinchuan', 38.4681, 106.2731],
  [1280849, 'Kaszgar', 39.4707, 75.9895], // Kashgar
  [2037078, 'Hailar', 49.2000, 119.7000],
  [1529484, 'Hami', 42.8339, 93.5060],
  [1280737, 'Lhasa', 29.6500, 91.1000],
  [1281184, 'Golmud', 36.4067, 94.9006],
  // CO
  [3688689, 'Bogota', 4.6097, -74.0817], // Bogotá
  // CR
  [3621849, 'San Jose', 9.9333, -84.0833], // San José
  // CU
  [3553478, 'Hawana', 23.1330, -82.3830], // Havana
  // CV
  [3374333, 'Praia', 14.9315, -23.5125],
  // CY
  [146268, 'Nikozja', 35.1753, 33.3642], // Nicosia
  // CZ
  [3067696, 'Praga', 50.0880, 14.4208], // Prague
  [3078610, 'Brno', 49.1952, 16.6080],
  [3068799, 'Ostrawa', 49.8347, 18.2820], // Ostrava
  [3068160, 'Pilzno', 49.7475, 13.3776], // Pilsen
  [3069011, 'Ołomuniec', 49.5955, 17.2518], // Olomouc
  [3077916, 'Czeskie Budziejowice', 48.9745, 14.4743], // České Budějovice
  [3074967, 'Hradec Kralove', 50.2092, 15.8328], // Hradec Králové
  [3063548, 'Uście nad Łabą', 50.6607, 14.0323], // Ústí nad Labem
  [3075921, 'Hawierzów', 49.7798, 18.4369], // Havířov
  [3073789, 'Karwina', 49.8540, 18.5417], // Karviná
  [3068927, 'Opawa', 49.9387, 17.9026], // Opava
  [3073803, 'Karlowe Wary', 50.2327, 12.8712], // Karlovy Vary
  [3074199, 'Igława', 49.3961, 15.5912], // Jihlava
  [3070544, 'Młoda Bolesław', 50.4113, 14.9032], // Mladá Boleslav
  [3064000, 'Trzyniec', 49.6776, 18.6708], // Třinec
  [3061344, 'Znojmo', 48.8555, 16.0488],
  [3077835, 'Cheb', 50.0796, 12.3739],
  [3072649, 'Kromieryż', 49.2979, 17.3931], // Kroměříž
  [3077882, 'Czeski Cieszyn', 49.7461, 18.6261], // Český Těšín
  // DE
  [2950159, 'Berlin', 52.5244, 13.4105],
  [2911298, 'Hamburg', 53.5507, 9.9930],
  [2867714, 'Monachium', 48.1374, 11.5755], // Munich
  [2886242, 'Kolonia', 50.9333, 6.9500], // Köln
  [2925533, 'Frankfurt nad Menem', 50.1155, 8.6842], // Frankfurt am Main
  [2825297, 'Stuttgart', 48.7823, 9.1770],
  [2944388, 'Brema', 53.0758, 8.8072], // Bremen
  [2910831, 'Hanower', 52.3705, 9.7332], // Hannover
  [2879139, 'Lipsk', 51.3396, 12.3713], // Leipzig
  [2861650, 'Norymberga', 49.4542, 11.0775], // Nürnberg
  [2935022, 'Drezno', 51.0509, 13.7383], // Dresden
  [3247449, 'Akwizgran', 50.7766, 6.0834], // Aachen
  [2945024, 'Brunszwik', 52.2659, 10.5267], // Braunschweig
  [2911522, 'Halle', 51.4816, 11.9795], // Halle (Saale)
  [2891122, 'Kilonia', 54.3213, 10.1349], // Kiel
  [2925177, 'Fryburg', 47.9959, 7.8522], // Freiburg
  [2875601, 'Lubeka', 53.8689, 10.6873], // Lübeck
  [2844588, 'Rostock', 54.0887, 12.1405],
  [2874225, 'Moguncja', 49.9842, 8.2791], // Mainz
  [2852458, 'Poczdam', 52.3989, 13.0657], // Potsdam
  [2849483, 'Ratyzbona', 49.0151, 12.1016], // Regensburg
  [2886946, 'Koblencja', 50.3536, 7.5788], // Koblenz
  [2821164, 'Trewir', 49.7557, 6.6394], // Trier
  [2939811, 'Chociebuz', 51.7577, 14.3289], // Cottbus
  [2925535, 'Frankfurt nad Odrą', 52.3471, 14.5506], // Frankfurt (Oder)
  [2951881, 'Budziszyn', 51.1803, 14.4349], // Bautzen
  // DJ
  [223817, 'Dzibuti', 11.5890, 43.1450], // Djibouti
  // DK
  [2618425, 'Kopenhaga', 55.6759, 12.5655], // Copenhagen
  // DM
  [3575635, 'Roseau', 15.3017, -61.3881],
  // DO
  [3492908, 'Santo Domingo', 18.4719, -69.8923],
  // DZ
  [2507480, 'Algier', 36.7323, 3.0875], // Algiers
  // EC
  [3652462, 'Quito', -0.2298, -78.5250],
  // EE
  [588409, 'Tallinn', 59.4370, 24.7535],
  [588335, 'Tartu', 58.3806, 26.7251],
  [590031, 'Narwa', 59.3772, 28.1903], // Narva
  [589580, 'Parnawa', 58.3859, 24.4971], // Pärnu
  // EG
  [360630, 'Kair', 30.0626, 31.2497], // Cairo
  // ER
  [343300, 'Asmara', 15.3381, 38.9318],
  // ES
  [3117735, 'Madryt', 40.4165, -3.7026], // Madrid
  [2509954, 'Walencja', 39.4697, -0.3774], // Valencia
  [2510911, 'Sewilla', 37.3828, -5.9732], // Sevilla
  [3104324, 'Saragossa', 41.6561, -0.8773], // Zaragoza
  [2513416, 'Murcja', 37.9870, -1.1300], // Murcia
  [2512989, 'Palma de Mallorca', 39.5694, 2.6502], // Palma
  [2515270, 'Las Palmas', 28.0997, -15.4134], // Las Palmas de Gran Canaria
  [2519240, 'Kordoba', 37.8916, -4.7728], // Córdoba
  [3104499, 'Vitoria', 42.8500, -2.6727], // Gasteiz / Vitoria
  [2520058, 'Kartagena', 37.6051, -0.9862], // Cartagena
  [3110044, 'San Sebastian', 43.3128, -1.9750], // Donostia / San Sebastián
  // ET
  [344979, 'Addis Abeba', 9.0250, 38.7469], // Addis Ababa
  // FI
  [658225, 'Helsinki', 60.1695, 24.9354],
  // FJ
  [2198148, 'Suva', -18.1416, 178.4415],
  // FM
  [2081986, 'Palikir', 6.9248, 158.1611], // Palikir - National Government Center
  // FR
  [2988507, 'Paryż', 48.8534, 2.3488], // Paris
  [2995469, 'Marsylia', 43.2970, 5.3811], // Marseille
  [2972315, 'Tuluza', 43.6043, 1.4437], // Toulouse
  [2990440, 'Nicea', 43.7031, 7.2661], // Nice
  [2973783, 'Strasburg', 48.5839, 7.7455], // Strasbourg
  [3003796, 'Hawr', 49.4938, 0.1077], // Le Havre
  [2972328, 'Tulon', 43.1244, 5.9284], // Toulon
  [2989317, 'Orlean', 47.9029, 1.9039], // Orléans
  [2991214, 'Miluza', 47.7520, 7.3287], // Mulhouse
  [3035681, 'Awinion', 43.9483, 4.8089], // Avignon
  [2969679, 'Wersal', 48.8036, 2.1342], // Versailles
  [3020686, 'Dunkierka', 51.0330, 2.3770], // Dunkerque
  // GA
  [2399697, 'Libreville', 0.3924, 9.4536],
  // GB
  [2643743, 'Londyn', 51.5085, -0.1257], // London
  [2650225, 'Edynburg', 55.9521, -3.1965], // Edinburgh
  [2645425, 'Hull', 53.7446, -0.3352], // Kingston upon Hull
  [2641673, 'Newcastle', 54.9733, -1.6140], // Newcastle upon Tyne
  [2640729, 'Oksford', 51.7522, -1.2560], // Oxford
  // GD
  [3579925, 'Saint Georges', 12.0529, -61.7523], // Saint George's
  // GE
  [611717, 'Tbilisi', 41.6941, 44.8337],
  // GH
  [2306104, 'Akra', 5.5560, -0.1969], // Accra
  // GM
  [2413876, 'Bandzul', 13.4527, -16.5780], // Banjul
  // GN
  [2422465, 'Konakry', 9.5380, -13.6773], // Conakry
  // GQ
  [2309527, 'Malabo', 3.7558, 8.7817],
  // GR
  [264371, 'Ateny', 37.9838, 23.7278], // Athens
  // GT
  [3598132, 'Gwatemala', 14.6407, -90.5133], // Guatemala City
  // GW
  [2374775, 'Bissau', 11.8636, -15.5977],
  // GY
  [3378644, 'Georgetown', 6.8045, -58.1553],
  // HN
  [3600949, 'Tegucigalpa', 14.0818, -87.2068],
  // HR
  [3186886, 'Zagrzeb', 45.8144, 15.9780], // Zagreb
  // HT
  [3718426, 'Port-au-Prince', 18.5435, -72.3388],
  // HU
  [3054643, 'Budapeszt', 47.4984, 19.0404], // Budapest
  [721472, 'Debreczyn', 47.5317, 21.6244], // Debrecen
  [715429, 'Segedyn', 46.2530, 20.1482], // Szeged
  // ID
  [1642911, 'Dzakarta', -6.2146, 106.8451], // Jakarta
  // IE
  [2964574, 'Dublin', 53.3331, -6.2489],
  // IL
  [281184, 'Jerozolima', 31.7690, 35.2163], // Jerusalem
  // IN
  [1275339, 'Bombaj', 19.0728, 72.8826], // Mumbai
  [1273294, 'Delhi', 28.6519, 77.2315],
  [1261481, 'Nowe Delhi', 28.6358, 77.2245], // New Delhi
  // IQ
  [98182, 'Bagdad', 33.3406, 44.4009], // Baghdad
  // IR
  [112931, 'Teheran', 35.6944, 51.4215], // Tehran
  // IS
  [3413829, 'Reykjavik', 64.1355, -21.8954], // Reykjavík
  // IT
  [3169070, 'Rzym', 41.8919, 12.5113], // Rome
  [3173435, 'Mediolan', 45.4643, 9.1895], // Milan
  [3172394, 'Neapol', 40.8522, 14.2681], // Naples
  [3165524, 'Turyn', 45.0705, 7.6868], // Turin
  [3176219, 'Genua', 44.4048, 8.9444], // Genoa
  [3181928, 'Bolonia', 44.4938, 11.3387], // Bologna
  [3176959, 'Florencja', 43.7792, 11.2463], // Florence
  [2525068, 'Katania', 37.4922, 15.0704], // Catania
  [2524170, 'Mesyna', 38.1939, 15.5526], // Messina
  [3164527, 'Werona', 45.4299, 10.9844], // Verona
  [3171728, 'Padwa', 45.4080, 11.8859], // Padova
  [3165185, 'Triest', 45.6495, 13.7768], // Trieste
  [2523630, 'Reggio di Calabria', 38.1105, 15.6613], // Reggio Calabria
  [3173529, 'Wenecja', 45.4917, 12.2454], // Mestre
  [3169522, 'Reggio Emilia', 44.6983, 10.6312], // Reggio nell'Emilia
  [2523083, 'Syrakuzy', 37.0754, 15.2866], // Siracusa
  [3183089, 'Ankona', 43.5942, 13.5034], // Ancona
  [3169561, 'Rawenna', 44.4134, 12.2012], // Ravenna
  [3165243, 'Trydent', 46.0679, 11.1211], // Trento
  [3170647, 'Piza', 43.7085, 10.4036], // Pisa
  [3164603, 'Wenecja', 45.4371, 12.3326], // Venice
  // JM
  [3489854, 'Kingston', 17.9970, -76.7936],
  // JO
  [250441, 'Amman', 31.9552, 35.9450],
  // JP
  [1850147, 'Tokio', 35.6895, 139.6917], // Tokyo
  [1848354, 'Jokohama', 35.4333, 139.6500], // Yokohama
  [1856057, 'Nagoja', 35.1815, 136.9064], // Nagoya
  [1857910, 'Kioto', 35.0211, 135.7538], // Kyoto
  [1862415, 'Hiroszima', 34.4000, 132.4500], // Hiroshima
  [1863641, 'Gifu', 35.4229, 136.7604], // Gifu-shi
  [1852383, 'Wakayama', 34.2152, 135.1501], // Minato
  [1855612, 'Nara', 34.6850, 135.8048], // Nara-shi
  [1863985, 'Fukui', 36.0644, 136.2226], // Fukui-shi
  // KE
  [184745, 'Nairobi', -1.2833, 36.8167],
  // KG
  [1528675, 'Biszkek', 42.8700, 74.5900], // Bishkek
  // KH
  [1821306, 'Phnom Penh', 11.5625, 104.9160],
  // KI
  [2110257, 'Tarawa', 1.3278, 172.9770],
  // KM
  [921772, 'Moroni', -11.7022, 43.2551],
  // KN
  [3575551, 'Basseterre', 17.2955, -62.7250],
  // KP
  [1871859, 'Pjongjang', 39.0339, 125.7543], // Pyongyang
  // KR
  [1835848, 'Seul', 37.5660, 126.9784], // Seoul
  // KW
  [285787, 'Kuwejt', 29.3697, 47.9783], // Kuwait City
  // KZ
  [1526273, 'Astana', 51.1801, 71.4460], // Nur-Sultan
  // LA
  [1651944, 'Wientian', 17.9667, 102.6000], // Vientiane
  // LB
  [276781, 'Bejrut', 33.8933, 35.5016], // Beirut
  // LC
  [3576812, 'Castries', 13.9957, -61.0061],
  // LI
  [3042030, 'Vaduz', 47.1415, 9.5215],
  // LK
  [1248991, 'Kolombo', 6.9355, 79.8487], // Colombo
  // LR
  [2274895, 'Monrovia', 6.3005, -10.7969],
  // LS
  [932505, 'Maseru', -29.3167, 27.4833],
  // LT
  [593116, 'Wilno', 54.6892, 25.2798], // Vilnius
  [598316, 'Kowno', 54.9027, 23.9096], // Kaunas
  [598098, 'Kłajpeda', 55.7068, 21.1391], // Klaipėda
  [594739, 'Szawle', 55.9333, 23.3167], // Šiauliai
  [596128, 'Poniewież', 55.7333, 24.3500], // Panevėžys
  [601084, 'Olita', 54.3964, 24.0414], // Alytus
  // LU
  [2960316, 'Luksemburg', 49.6117, 6.1300], // Luxembourg
  // LV
  [456172, 'Ryga', 56.9460, 24.1059], // Riga
  [460413, 'Dyneburg', 55.8833, 26.5333], // Daugavpils
  [457954, 'Lipawa', 56.5047, 21.0109], // Liepāja
  [454310, 'Windawa', 57.3949, 21.5612], // Ventspils
  // LY
  [2210247, 'Trypolis', 32.8874, 13.1873], // Tripoli
  // MA
  [2538475, 'Rabat', 34.0132, -6.8326],
  // MC
  [2993458, 'Monako', 43.7333, 7.4167], // Monaco
  // MD
  [618426, 'Kiszyniow', 47.0056, 28.8575], // Chisinau
  // ME
  [3193044, 'Podgorica', 42.4411, 19.2636],
  // MG
  [1070940, 'Antananarywa', -18.9137, 47.5361], // Antananarivo
  // MH
  [2113779, 'Majuro', 7.0897, 171.3803],
  // MK
  [785842, 'Skopje', 41.9965, 21.4314],
  // ML
  [2460596, 'Bamako', 12.6500, -8.0000],
  // MM
  [6611854, 'Naypyidaw', 19.7450, 96.1297], // Nay Pyi Taw
  // MN
  [2028462, 'Ulan Bator', 47.9077, 106.8832],
  // MR
  [2377450, 'Nawakszut', 18.0858, -15.9785], // Nouakchott
  // MT
  [2562305, 'Valletta', 35.8997, 14.5148],
  // MU
  [934154, 'Port Louis', -20.1619, 57.4989],
  // MV
  [1282027, 'Male', 4.1752, 73.5092],
  // MW
  [927967, 'Lilongwe', -13.9669, 33.7873],
  // MX
  [3530597, 'Meksyk', 19.4285, -99.1277], // Mexico City
  [4013708, 'Ciudad Juárez', 31.7202, -106.4608], // Juárez
  [3998655, 'León', 21.1291, -101.6737], // León de los Aldama
  [3533462, 'Acapulco', 16.8494, -99.9089], // Acapulco de Juárez
  [3991164, 'Querétaro', 20.5881, -100.3881], // Santiago de Querétaro
  [3515001, 'Tuxtla Gutiérrez', 16.7597, -93.1131], // Tuxtla
  [4011743, 'Durango', 24.0203, -104.6576], // Victoria de Durango
  [3523466, 'Matamoros', 25.8797, -97.5042], // Heroica Matamoros
  [3526617, 'Xalapa', 19.5312, -96.9159], // Xalapa de Enríquez
  [3522210, 'Pachuca', 20.1170, -98.7333], // Pachuca de Soto
  [4005539, 'Guadalajara', 20.6668, -103.3918],
  [3521081, 'Puebla', 19.0379, -98.2035],
  [3995465, 'Monterrey', 25.6751, -100.3185],
  [4014338, 'Chihuahua', 28.6353, -106.0889],
  [3523349, 'Mérida', 20.9754, -89.6170],
  [3985606, 'San Luis Potosí', 22.1498, -100.9792],
  [4019233, 'Aguascalientes', 21.8823, -102.2826],
  [4004898, 'Hermosillo', 29.1026, -110.9773],
  [3988086, 'Saltillo', 25.4232, -101.0053],
  [3996069, 'Mexicali', 32.6278, -115.4545],
  [4012176, 'Culiacán', 24.7903, -107.3878],
  [3995402, 'Morelia', 19.7008, -101.1844],
  [3515302, 'Toluca', 19.2879, -99.6532],
  [3514670, 'Villahermosa', 17.9869, -92.9303],
  [3529947, 'Cuernavaca', 18.9261, -99.2308],
  [3981941, 'Tepic', 21.5095, -104.8957],
  [3530580, 'Ciudad Victoria', 23.7417, -99.1460],
  [3522507, 'Oaxaca', 17.0654, -96.7237],
  [3531732, 'Campeche', 19.8439, -90.5255],
  [4000900, 'La Paz', 24.1444, -110.3005],
  [3530870, 'Chilpancingo', 17.5506, -99.5058],
  [3531023, 'Chetumal', 18.5141, -88.3038],
  [4013516, 'Colima', 19.2500, -103.7271],
  [3979844, 'Zacatecas', 22.7684, -102.5814],
  [3815415, 'Tlaxcala', 19.3191, -98.1998],
  [4005270, 'Guanajuato', 21.0186, -101.2591],
  // MY
  [1735161, 'Kuala Lumpur', 3.1412, 101.6865],
  // MZ
  [1040652, 'Maputo', -25.9655, 32.5832],
  // NA
  [3352136, 'Windhuk', -22.5594, 17.0832], // Windhoek
  // NE
  [2440485, 'Niamey', 13.5137, 2.1098],
  // NG
  [2332459, 'Lagos', 6.4541, 3.3947],
  [2352778, 'Abudza', 9.0579, 7.4951], // Abuja
  // The seats of Nigeria's states are not here: Polish has forms of its own for some Nigerian
  // names (Abudża), and no source at hand gives the Polish forms of the seats or confirms that
  // Polish keeps their English spellings.
  // NI
  [3617763, 'Managua', 12.1328, -86.2504],
  // NL
  [2759794, 'Amsterdam', 52.3740, 4.8897],
  [2747373, 'Haga', 52.0767, 4.2986], // The Hague
  [2759879, 'Almere', 52.3702, 5.2141], // Almere Stad
  // NO
  [3143244, 'Oslo', 59.9127, 10.7461],
  // NP
  [1283240, 'Katmandu', 27.7017, 85.3206], // Kathmandu
  // NR
  [7626461, 'Yaren', -0.5508, 166.9252],
  // NZ
  [2179537, 'Wellington', -41.2866, 174.7756],
  // OM
  [287286, 'Maskat', 23.5841, 58.4078], // Muscat
  // PA
  [3703443, 'Panama', 8.9936, -79.5197], // Panamá
  // PE
  [3936456, 'Lima', -12.0432, -77.0282],
  // PG
  [2088122, 'Port Moresby', -9.4772, 147.1509],
  // PH
  [1701668, 'Manila', 14.6042, 120.9822],
  // PK
  [1174872, 'Karaczi', 24.8608, 67.0104], // Karachi
  [1176615, 'Islamabad', 33.7215, 73.0433],
  // PL
  [756135, 'Warszawa', 52.2298, 21.0118], // Warsaw
  [3093133, 'Lodz', 51.7706, 19.4739], // Łódź
  [3094802, 'Krakow', 50.0614, 19.9366], // Kraków
  [3081368, 'Wroclaw', 51.1000, 17.0333], // Wrocław
  [3088171, 'Poznan', 52.4069, 16.9299], // Poznań
  [3099434, 'Gdansk', 54.3523, 18.6491], // Gdańsk
  [3083829, 'Szczecin', 53.4289, 14.5530],
  [3102014, 'Bydgoszcz', 53.1235, 18.0076],
  [765876, 'Lublin', 51.2500, 22.5667],
  [3096472, 'Katowice', 50.2584, 19.0275],
  [776069, 'Bialystok', 53.1333, 23.1643], // Białystok
  [3099424, 'Gdynia', 54.5189, 18.5319],
  [3100946, 'Czestochowa', 50.7965, 19.1241], // Częstochowa
  [760778, 'Radom', 51.4025, 21.1471],
  [3083271, 'Torun', 53.0138, 18.5981], // Toruń
  [769250, 'Kielce', 50.8703, 20.6275],
  [3099230, 'Gliwice', 50.2976, 18.6766],
  [3103402, 'Bielsko-Biala', 49.8225, 19.0469],
  [763166, 'Olsztyn', 53.7799, 20.4942],
  [759734, 'Rzeszow', 50.0413, 21.9990], // Rzeszów
  [3090048, 'Opole', 50.6721, 17.9253],
  [3099759, 'Elblag', 54.1522, 19.4088], // Elbląg
  [3088825, 'Plock', 52.5468, 19.7064], // Płock
  [3098722, 'Gorzow Wielkopolski', 52.7368, 15.2288], // Gorzów Wielkopolski
  [3080165, 'Zielona Gora', 51.9355, 15.5064], // Zielona Góra
  [757026, 'Tarnow', 50.0138, 20.9870], // Tarnów
  [3095049, 'Koszalin', 54.1944, 16.1722],
  [757718, 'Suwalki', 54.1118, 22.9309], // Suwałki
  // The other cities with powiat rights.
  [3097257, 'Jelenia Góra', 50.8997, 15.7290],
  [3093692, 'Legnica', 51.2101, 16.1619],
  [3082707, 'Wałbrzych', 50.7714, 16.2843],
  [3098218, 'Grudziądz', 53.4841, 18.7537],
  [3081741, 'Włocławek', 52.6482, 19.0678],
  [776175, 'Biała Podlaska', 52.0324, 23.1165],
  [774558, 'Chełm', 51.1431, 23.4716],
  [753866, 'Zamość', 50.7231, 23.2520],
  [3088972, 'Piotrków Trybunalski', 51.4055, 19.7032],
  [759123, 'Skierniewice', 51.9549, 20.1584],
  [763534, 'Nowy Sącz', 49.6218, 20.6971],
  [762909, 'Ostrołęka', 53.0862, 21.5757],
  [759412, 'Siedlce', 52.1677, 22.2901],
  [767470, 'Krosno', 49.6887, 21.7706],
  [761168, 'Przemyśl', 49.7850, 22.7673],
  [757033, 'Tarnobrzeg', 50.5730, 21.6794],
  [766027, 'Łomża', 53.1781, 22.0593],
  [3085450, 'Słupsk', 54.4641, 17.0287],
  [3085151, 'Sopot', 54.4418, 18.5600],
  [3101950, 'Bytom', 50.3480, 18.9328],
  [3101619, 'Chorzów', 50.3058, 18.9742],
  [3100796, 'Dąbrowa Górnicza', 50.3339, 19.2048],
  [3097333, 'Jaworzno', 50.2053, 19.2750],
  [3091232, 'Mysłowice', 50.2075, 19.1667],
  [3089125, 'Piekary Śląskie', 50.3802, 18.9265],
  [3086800, 'Ruda Śląska', 50.2584, 18.8563],
  [3086586, 'Rybnik', 50.0971, 18.5418],
  [3086024, 'Siemianowice Śląskie', 50.3274, 19.0290],
  [3085128, 'Sosnowiec', 50.2868, 19.1039],
  [3083988, 'Świętochłowice', 50.2964, 18.9173],
  [3082914, 'Tychy', 50.1372, 18.9664],
  [3080985, 'Zabrze', 50.3249, 18.7858],
  [3080004, 'Żory', 50.0452, 18.7006],
  [3096880, 'Kalisz', 51.7611, 18.0910],
  [3095321, 'Konin', 52.2234, 18.2512],
  [3093524, 'Leszno', 51.8403, 16.5749],
  [3083955, 'Świnoujście', 53.9105, 14.2471],
  [3097391, 'Jastrzębie-Zdrój', 49.9554, 18.5748], // Jastrzębie Zdrój
  // PT
  [2267057, 'Lizbona', 38.7167, -9.1333], // Lisbon
  // PW
  [8063361, 'Ngerulmud', 7.5008, 134.6238],
  // PY
  [3439389, 'Asuncion', -25.2865, -57.6470], // Asunción
  // QA
  [290030, 'Doha', 25.2855, 51.5310],
  // RO
  [683506, 'Bukareszt', 44.4323, 26.1063], // Bucharest
  // RS
  [792680, 'Belgrad', 44.8040, 20.4651], // Belgrade
  // RU
  [524901, 'Moskwa', 55.7522, 37.6156], // Moscow
  [498817, 'Petersburg', 59.9386, 30.3141], // Saint Petersburg
  [1496747, 'Nowosybirsk', 55.0415, 82.9346], // Novosibirsk
  [1486209, 'Jekaterynburg', 56.8519, 60.6122], // Yekaterinburg
  [520555, 'Niżny Nowogród', 56.3287, 44.0020], // Nizhniy Novgorod
  [499099, 'Samara', 53.2001, 50.1500],
  [1496153, 'Omsk', 54.9924, 73.3686],
  [551487, 'Kazań', 55.7887, 49.1221], // Kazan
  [501175, 'Rostów nad Donem', 47.2313, 39.7233], // Rostov-na-Donu
  [1508291, 'Czelabińsk', 55.1540, 61.4291], // Chelyabinsk
  [479561, 'Ufa', 54.7431, 55.9678],
  [472757, 'Wołgograd', 48.7194, 44.5018], // Volgograd
  [511196, 'Perm', 58.0105, 56.2502],
  [1502026, 'Krasnojarsk', 56.0184, 92.8672], // Krasnoyarsk
  [498677, 'Saratów', 51.5406, 46.0086], // Saratov
  [472045, 'Woroneż', 51.6720, 39.1843], // Voronezh
  [542420, 'Krasnodar', 45.0448, 38.9760],
  [468902, 'Jarosław', 57.6299, 39.8737], // Yaroslavl
  [1510853, 'Barnauł', 53.3606, 83.7636], // Barnaul
  [2013348, 'Władywostok', 43.1056, 131.8735], // Vladivostok
  [2023469, 'Irkuck', 52.2978, 104.2964], // Irkutsk
  [2022890, 'Chabarowsk', 48.4827, 135.0838], // Khabarovsk
  [515003, 'Orenburg', 51.7727, 55.0988],
  [1496990, 'Nowokuźnieck', 53.7557, 87.1099], // Novokuznetsk
  [1488754, 'Tiumeń', 57.1522, 65.5272], // Tyumen
  [580497, 'Astrachań', 46.3497, 48.0408], // Astrakhan
  [532096, 'Machaczkała', 42.9764, 47.5024], // Makhachkala
  [1489425, 'Tomsk', 56.4977, 84.9744],
  [1503901, 'Kemerowo', 55.3333, 86.0833], // Kemerovo
  [480562, 'Tuła', 54.1961, 37.6182], // Tula
  [548408, 'Kirow', 58.5966, 49.6601], // Kirov
  [554234, 'Królewiec', 54.7065, 20.5110], // Kaliningrad
  [538560, 'Kursk', 51.7373, 36.1874],
  [2014407, 'Ułan Ude', 51.8272, 107.6063], // Ulan-Ude
  [581049, 'Archangielsk', 64.5401, 40.5433], // Arkhangel’sk
  [491422, 'Soczi', 43.5992, 39.7257], // Sochi
  [491687, 'Smoleńsk', 54.7818, 32.0401], // Smolensk
  [524305, 'Murmańsk', 68.9792, 33.0925], // Murmansk
  [472459, 'Wołogda', 59.2239, 39.8840], // Vologda
  [2025339, 'Czyta', 52.0317, 113.5009], // Chita
  [1490624, 'Surgut', 61.2500, 73.4167],
  [2021851, 'Komsomolsk nad Amurem', 50.5503, 137.0100], // Komsomolsk-on-Amur
  [509820, 'Pietrozawodsk', 61.7849, 34.3469], // Petrozavodsk
  [2051523, 'Brack', 56.1325, 101.6142], // Bratsk
  [2013159, 'Jakuck', 62.0339, 129.7331], // Yakutsk
  [485239, 'Syktywkar', 61.6640, 50.8150], // Syktyvkar
  [2026609, 'Błagowieszczeńsk', 50.2796, 127.5405], // Blagoveshchensk
  [519336, 'Nowogród Wielki', 58.5213, 31.2710], // Velikiy Novgorod
  [504341, 'Psków', 57.8136, 28.3496], // Pskov
  [2122104, 'Pietropawłowsk Kamczacki', 53.0444, 158.6508], // Petropavlovsk-Kamchatsky
  [2119441, 'Jużnosachalińsk', 46.9541, 142.7360], // Yuzhno-Sakhalinsk
  [1512236, 'Abakan', 53.7156, 91.4292],
  [1497337, 'Norylsk', 69.3535, 88.2027], // Norilsk
  [1500973, 'Kyzył', 51.7108, 94.4534], // Kyzyl
  [2123628, 'Magadan', 59.5638, 150.8035],
  [1486910, 'Workuta', 67.4988, 64.0525], // Vorkuta
  [1503772, 'Chanty-Mansyjsk', 61.0042, 69.0019], // Khanty-Mansiysk
  [1493197, 'Salechard', 66.5300, 66.6019], // Salekhard
  [2127202, 'Anadyr', 64.7342, 177.5103],
  [1505991, 'Igarka', 67.4655, 86.6027],
  [2015306, 'Tiksi', 71.6900, 128.8647],
  [2022572, 'Chatanga', 71.9800, 102.4711], // Khatanga
  // RW
  [202061, 'Kigali', -1.9500, 30.0588],
  // SA
  [108410, 'Rijad', 24.6877, 46.7219], // Riyadh
  // SB
  [2108502, 'Honiara', -9.4333, 159.9500],
  // SC
  [241131, 'Victoria', -4.6200, 55.4550],
  // SD
  [379252, 'Chartum', 15.5518, 32.5324], // Khartoum
  // SE
  [2673730, 'Sztokholm', 59.3294, 18.0687], // Stockholm
  // SG
  [1880252, 'Singapur', 1.2897, 103.8501], // Singapore
  // SI
  [3196359, 'Lublana', 46.0511, 14.5051], // Ljubljana
  // SK
  [3060972, 'Bratyslawa', 48.1482, 17.1067], // Bratislava
  [724443, 'Koszyce', 48.7139, 21.2581], // Košice
  // SL
  [2409306, 'Freetown', 8.4871, -13.2356],
  // SM
  [3168070, 'San Marino', 43.9367, 12.4464],
  // SN
  [2253354, 'Dakar', 14.6937, -17.4441],
  // SO
  [53654, 'Mogadiszu', 2.0371, 45.3438], // Mogadishu
  // SR
  [3383330, 'Paramaribo', 5.8664, -55.1668],
  // SS
  [373303, 'Dzuba', 4.8517, 31.5825], // Juba
  // ST
  [2410763, 'Sao Tome', 0.3365, 6.7273], // São Tomé
  // SV
  [3583361, 'San Salvador', 13.6893, -89.1872],
  // SY
  [170654, 'Damaszek', 33.5102, 36.2913], // Damascus
  // SZ
  [934985, 'Mbabane', -26.3167, 31.1333],
  // TD
  [2427123, 'Ndzamena', 12.1067, 15.0444], // N'Djamena
  // TG
  [2365267, 'Lome', 6.1287, 1.2215], // Lomé
  // TH
  [1609350, 'Bangkok', 13.7540, 100.5014],
  // TJ
  [1221874, 'Duszanbe', 38.5358, 68.7790], // Dushanbe
  // TL
  [1645457, 'Dili', -8.5586, 125.5736],
  // TM
  [162183, 'Aszchabad', 37.9500, 58.3833], // Ashgabat
  // TN
  [2464470, 'Tunis', 36.8190, 10.1658],
  // TO
  [4032402, 'Nukualofa', -21.1394, -175.2018], // Nuku‘alofa
  // TR
  [745044, 'Stambul', 41.0138, 28.9497], // Istanbul
  [323786, 'Ankara', 39.9199, 32.8543],
  [322830, 'Aydın', 37.8450, 27.8396],
  [311111, 'İskenderun', 36.5872, 36.1735],
  // TT
  [3573890, 'Port of Spain', 10.6667, -61.5189],
  // TV
  [2110394, 'Funafuti', -8.5243, 179.1942],
  // TW
  [1668341, 'Tajpej', 25.0478, 121.5319], // Taipei
  // TZ
  [160196, 'Dodoma', -6.1722, 35.7395],
  // UA
  [703448, 'Kijów', 50.4547, 30.5238], // Kyiv
  [706483, 'Charków', 49.9808, 36.2527], // Kharkiv
  [709930, 'Dniepr', 48.4593, 35.0386], // Dnipro
  [709717, 'Donieck', 48.0230, 37.8022], // Donetsk
  [698740, 'Odessa', 46.4775, 30.7326],
  [687700, 'Zaporoże', 47.8229, 35.1903], // Zaporizhia
  [702550, 'Lwów', 49.8383, 24.0232], // Lviv
  [703845, 'Krzywy Róg', 47.9097, 33.3804], // Kryvyi Rih
  [700569, 'Mikołajów', 46.9659, 31.9974], // Mykolayiv
  [701822, 'Mariupol', 47.0951, 37.5413],
  [702658, 'Ługańsk', 48.5671, 39.3171], // Luhansk
  [694423, 'Sewastopol', 44.6080, 33.5213], // Sevastopol
  [706369, 'Chmielnicki', 49.4216, 26.9965], // Khmelnytskyi
  [689558, 'Winnica', 49.2328, 28.4810], // Vinnytsia
  [693805, 'Symferopol', 44.9572, 34.1108], // Simferopol
  [706448, 'Chersoń', 46.6558, 32.6178], // Kherson
  [696643, 'Połtawa', 49.5937, 34.5407], // Poltava
  [710735, 'Czernihów', 51.5055, 31.2849], // Chernihiv
  [710791, 'Czerkasy', 49.4285, 32.0621], // Cherkasy
  [692194, 'Sumy', 50.9216, 34.8003],
  [686967, 'Żytomierz', 50.2649, 28.6767], // Zhytomyr
  [695594, 'Równe', 50.6231, 26.2274], // Rivne
  [705812, 'Kropywnycki', 48.5132, 32.2597], // Kropyvnytskyi
  [710719, 'Czerniowce', 48.2915, 25.9403], // Chernivtsi
  [691650, 'Tarnopol', 49.5534, 25.5892], // Ternopil
  [704147, 'Krzemieńczuk', 49.0680, 33.4204], // Kremenchuk
  [702569, 'Łuck', 50.7593, 25.3424], // Lutsk
  [707471, 'Iwano-Frankiwsk', 48.9215, 24.7097], // Ivano-Frankivsk
  [712165, 'Biała Cerkiew', 49.8094, 30.1121], // Bila Tserkva
  [704508, 'Kramatorsk', 48.7231, 37.5563], // Kramators’k
  [701404, 'Melitopol', 46.8489, 35.3653],
  [706524, 'Kercz', 45.3567, 36.4754], // Kerch
  [693468, 'Słowiańsk', 48.8667, 37.6167], // Sloviansk
  [712451, 'Berdiańsk', 46.7664, 36.7987], // Berdyansk
  [690548, 'Użhorod', 48.6167, 22.3000], // Uzhgorod
  [697889, 'Pawłohrad', 48.5343, 35.8710], // Pavlohrad
  [706950, 'Kamieniec Podolski', 48.6845, 26.5856], // Kamianets-Podilskyi
  [705135, 'Konotop', 51.2403, 33.2026],
  [690688, 'Humań', 48.7484, 30.2218], // Uman
  [712441, 'Berdyczów', 49.8993, 28.6024], // Berdychiv
  [700646, 'Mukaczewo', 48.4392, 22.7178], // Mukacheve
  [709611, 'Drohobycz', 49.3499, 23.5056], // Drohobych
  [688533, 'Jałta', 44.5022, 34.1662], // Yalta
  [707308, 'Izmaił', 45.3506, 28.8375], // Izmail
  [704617, 'Kowel', 51.2153, 24.7087], // Kovel
  // UG
  [232422, 'Kampala', 0.3163, 32.5822],
  // US
  [5128581, 'Nowy Jork', 40.7143, -74.0060], // New York City
  [5368361, 'Los Angeles', 34.0522, -118.2437],
  [4887398, 'Chicago', 41.8500, -87.6500],
  [4560349, 'Filadelfia', 39.9523, -75.1638], // Philadelphia
  [4140963, 'Waszyngton', 38.8951, -77.0364], // Washington, D.C.
  [4335045, 'Nowy Orlean', 29.9547, -90.0751], // New Orleans
  [5856195, 'Honolulu', 21.3069, -157.8583],
  [4297999, 'Lexington', 38.0498, -84.4586], // Lexington-Fayette
  [5391959, 'San Francisco', 37.7749, -122.4194],
  [4407066, 'Saint Louis', 38.6273, -90.1979], // St. Louis
  [5879400, 'Anchorage', 61.2181, -149.9003],
  [5308655, 'Phoenix', 33.4484, -112.0740],
  [4671654, 'Austin', 30.2672, -97.7431],
  [4509177, 'Columbus', 39.9612, -82.9988],
  [4259418, 'Indianapolis', 39.7684, -86.1580],
  [5419384, 'Denver', 39.7392, -104.9847],
  [4930956, 'Boston', 42.3584, -71.0598],
  [4544349, 'Oklahoma City', 35.4676, -97.5164],
  [4644585, 'Nashville', 36.1659, -86.7844],
  [5389489, 'Sacramento', 38.5816, -121.4944],
  [4180439, 'Atlanta', 33.7490, -84.3880],
  [4487042, 'Raleigh', 35.7721, -78.6386],
  [5045360, 'Saint Paul', 44.9444, -93.0933],
  [5072006, 'Lincoln', 40.8000, -96.6670],
  [5261457, 'Madison', 43.0731, -89.4012],
  [4315588, 'Baton Rouge', 30.4433, -91.1875],
  [4781708, 'Richmond', 37.5538, -77.4603],
  [4853828, 'Des Moines', 41.6005, -93.6091],
  [4076784, 'Montgomery', 32.3668, -86.3000],
  [4119403, 'Little Rock', 34.7465, -92.2896],
  [5780993, 'Salt Lake City', 40.7608, -111.8911],
  [4174715, 'Tallahassee', 30.4383, -84.2807],
  [5224151, 'Providence', 41.8240, -71.4128],
  [4431410, 'Jackson', 32.2988, -90.1848],
  [5750162, 'Salem', 44.9429, -123.0351],
  [5586437, 'Boise', 43.6135, -116.2035],
  [4575352, 'Columbia', 34.0007, -81.0348],
  [4280539, 'Topeka', 39.0483, -95.6780],
  [4835797, 'Hartford', 41.7637, -72.6851],
  [4250542, 'Springfield', 39.8017, -89.6437],
  [4998830, 'Lansing', 42.7325, -84.5555],
  [5106834, 'Albany', 42.6526, -73.7562],
  [5105496, 'Trenton', 40.2171, -74.7429],
  [5490263, 'Santa Fe', 35.6870, -105.9378],
  [5688025, 'Bismarck', 46.8083, -100.7837],
  [5821086, 'Cheyenne', 41.1400, -104.8203],
  [5501344, 'Carson City', 39.1638, -119.7674],
  [5805687, 'Olympia', 47.0379, -122.9007],
  [4801859, 'Charleston', 38.3498, -81.6326],
  [5192726, 'Harrisburg', 40.2737, -76.8844],
  [4392388, 'Jefferson City', 38.5767, -92.1735],
  [5084868, 'Concord', 43.2081, -71.5376],
  [4347242, 'Annapolis', 38.9786, -76.4918],
  [4142290, 'Dover', 39.1582, -75.5244],
  [5554072, 'Juneau', 58.3019, -134.4197],
  [5656882, 'Helena', 46.5927, -112.0361],
  [4292188, 'Frankfort', 38.2009, -84.8733],
  [4957003, 'Augusta', 44.3106, -69.7795],
  [5767918, 'Pierre', 44.3683, -100.3510],
  [5238685, 'Montpelier', 44.2601, -72.5754],
  // UY
  [3441575, 'Montevideo', -34.9033, -56.1882],
  // UZ
  [1512569, 'Taszkent', 41.2647, 69.2163], // Tashkent
  // VA
  [6691831, 'Watykan', 41.9027, 12.4541], // Vatican City
  // VC
  [3577887, 'Kingstown', 13.1553, -61.2274],
  // VE
  [3646738, 'Caracas', 10.4880, -66.8792],
  // VN
  [1581130, 'Hanoi', 21.0245, 105.8412],
  // VU
  [2135171, 'Port Vila', -17.7365, 168.3137], // Port-Vila
  // WS
  [4035413, 'Apia', -13.8333, -171.7667],
  // XK
  [786714, 'Prisztina', 42.6727, 21.1669], // Pristina
  // YE
  [71137, 'Sana', 15.3547, 44.2067], // Sanaa
  // ZA
  [3369157, 'Kapsztad', -33.9258, 18.4232], // Cape Town
  [993800, 'Johannesburg', -26.2023, 28.0436],
  [964137, 'Pretoria', -25.7449, 28.1878],
  // ZM
  [909137, 'Lusaka', -15.4067, 28.2871],
  // ZW
  [890299, 'Harare', -17.8277, 31.0534],
];

const byId = new Map(CITIES.map(([id, name, latitude, longitude]) => [id, { id, name: typable(name), latitude, longitude }]));
const byName = new Map();
for (const place of byId.values()) byName.set(place.name, [...(byName.get(place.name) ?? []), place]);

// { id, name, latitude, longitude } of a place by its GeoNames id, or undefined.
export const placeById = (id) => byId.get(id);

// The one place of the table with this name.
export function placeNamed(name) {
  const places = byName.get(typable(name)) ?? [];
  if (places.length !== 1) throw new Error(`${places.length} places named ${name} in the table of names`);
  return places[0];
}

// Every place of the table.
export const allPlaces = () => [...byId.values()];
