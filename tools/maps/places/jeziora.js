// Lakes, each named in Polish as a school atlas names it, with a town on its shore (GeoNames id):
// the lake's point is on the GSHHG lake (of at least 10 km²) whose shore is nearest to the town.
// GSHHG has no lake as small as Hancza or Wigry at this size; Miedwie lies farther from Stargard
// than the check allows, and the lakes by Ruciane-Nida and Ryn are chains whose parts the data
// joins, so they wait for a town on one lake alone.
export const JEZIORA_POLSKI = [
  ['Śniardwy', 764777], // Mikołajki
  ['Mamry', 756048], // Węgorzewo
  ['Niegocin', 772195], // Giżycko
  ['Jeziorak', 3097902], // Iława
  ['Łebsko', 3093749], // Łeba
  ['Gopło', 3094585], // Kruszwica
  ['Dąbie', 3083829], // Szczecin
  ['Drawsko', 3101204], // Czaplinek
  ['Roś', 762120], // Pisz
];

// Siófok's GeoNames point lies too far from GSHHG's shore of Balaton; Balatonfüred's does not.
export const JEZIORA_EUROPY = [
  ['Ładoga', 490466], // Sortawała
  ['Onega', 509820], // Pietrozawodsk
  ['Wener', 2701680], // Karlstad
  ['Wetter', 2702979], // Jönköping
  ['Saimaa', 648900], // Lappeenranta
  ['Balaton', 3055566], // Balatonfüred
  ['Jezioro Genewskie', 2659994], // Lozanna
  ['Jezioro Bodeńskie', 2885679], // Konstancja
  ['Jezioro Garda', 3177610], // Desenzano del Garda
  ['Jezioro Ochrydzkie', 787487], // Ochryda
];

// GSHHG's Lake Chad lies 24 km from Bol, its largest town on the shore, so it waits for a town nearer.
export const JEZIORA_AFRYKI = [
  ['Jezioro Wiktorii', 233508], // Entebbe
  ['Jezioro Tanganika', 157738], // Kigoma
  ['Jezioro Tana', 342884], // Bahyr Dar
];

// GSHHG draws Lakes Superior, Michigan and Huron as one lake, so that no point can tell them apart;
// they wait for a source that parts them.
export const JEZIORA_AMERYKI_POLNOCNEJ = [
  ['Jezioro Erie', 5150529], // Cleveland
  ['Jezioro Ontario', 5992500], // Kingston
  ['Wielkie Jezioro Niewolnicze', 6185377], // Yellowknife
];

// GSHHG draws Lake Maracaibo as a bay of the sea, not a lake.
export const JEZIORA_AMERYKI_POLUDNIOWEJ = [
  ['Jezioro Titicaca', 3931276], // Puno
];

export const JEZIORA_AZJI = [
  ['Bajkał', 2016422], // Sludianka
  ['Bałchasz', 1525798], // Bałchasz
];

// The world's great lakes: those of the continents' tables wide enough to show open water at the
// world's scale (Onega, Wener, Saimaa, Ontario, Tanganika and Titicaca show only the shore's blend of
// land and water at their most open pixel), with the Caspian Sea, the largest of all, and Lake Winnipeg.
const WORLDS_LAKES = ['Ładoga', 'Jezioro Wiktorii', 'Jezioro Tana', 'Jezioro Erie', 'Wielkie Jezioro Niewolnicze', 'Bajkał', 'Bałchasz'];

export const JEZIORA_SWIATA = [
  ['Morze Kaspijskie', 587084], // Baku
  ['Jezioro Winnipeg', 5961417], // Gimli
  ...[...JEZIORA_EUROPY, ...JEZIORA_AFRYKI, ...JEZIORA_AMERYKI_POLNOCNEJ, ...JEZIORA_AZJI].filter(([name]) => WORLDS_LAKES.includes(name)),
];
