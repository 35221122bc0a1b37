// The chooser's groups (Files/map-groups.txt): related maps together, Poland first, then Europe, each
// continent and the world. A map's group comes from the first words of its name (GROUP_OF_PREFIX) unless
// the map names one itself with `group: 'Europa'`; a new map whose name starts like an existing one needs
// nothing. Within a group political maps come before physical ones, each in the order of maps.js.

// The groups in the chooser's order; "_" is a space in the heading.
export const GROUPS = [
  'Polska',
  'Europa',
  'Azja',
  'Afryka',
  'Ameryka_Polnocna_i_Srodkowa',
  'Ameryka_Poludniowa',
  'Australia_i_Oceania',
  'Swiat',
];

const GROUP_OF_PREFIX = {
  Polska: 'Polska',
  Europa: 'Europa',
  Balkany: 'Europa',
  Kraje_baltyckie: 'Europa',
  Niemcy: 'Europa',
  Austria: 'Europa',
  Czechy: 'Europa',
  Ukraina: 'Europa',
  Francja: 'Europa',
  Wlochy: 'Europa',
  Hiszpania: 'Europa',
  W_Brytania: 'Europa',
  Rosja: 'Europa',
  Holandia: 'Europa',
  Belgia: 'Europa',
  Szwajcaria: 'Europa',
  Slowacja: 'Europa',
  Wegry: 'Europa',
  Litwa: 'Europa',
  Bialorus: 'Europa',
  Portugalia: 'Europa',
  Irlandia: 'Europa',
  Turcja: 'Azja',
  Azja: 'Azja',
  Chiny: 'Azja',
  Japonia: 'Azja',
  Afryka: 'Afryka',
  Nigeria: 'Afryka',
  RPA: 'Afryka',
  Ameryka_Pn: 'Ameryka_Polnocna_i_Srodkowa',
  Ameryka_Sr: 'Ameryka_Polnocna_i_Srodkowa',
  USA: 'Ameryka_Polnocna_i_Srodkowa',
  Kanada: 'Ameryka_Polnocna_i_Srodkowa',
  Meksyk: 'Ameryka_Polnocna_i_Srodkowa',
  Kuba: 'Ameryka_Polnocna_i_Srodkowa',
  Gwatemala: 'Ameryka_Polnocna_i_Srodkowa',
  Ameryka_Pd: 'Ameryka_Poludniowa',
  Brazylia: 'Ameryka_Poludniowa',
  Argentyna: 'Ameryka_Poludniowa',
  Kolumbia: 'Ameryka_Poludniowa',
  Peru: 'Ameryka_Poludniowa',
  Wenezuela: 'Ameryka_Poludniowa',
  Boliwia: 'Ameryka_Poludniowa',
  Ekwador: 'Ameryka_Poludniowa',
  Urugwaj: 'Ameryka_Poludniowa',
  Paragwaj: 'Ameryka_Poludniowa',
  Australia: 'Australia_i_Oceania',
  Oceania: 'Australia_i_Oceania',
  Pacyfik: 'Australia_i_Oceania',
  Swiat: 'Swiat',
};

// The prefix is whole words of the name: "Ameryka_Pd_rzeki" starts with "Ameryka_Pd", "Austria_kraje"
// does not start with "Australia". The longest prefix wins.
const prefixGroup = (name) => Object.keys(GROUP_OF_PREFIX)
  .filter((prefix) => name === prefix || name.startsWith(`${prefix}_`))
  .sort((a, b) => b.length - a.length)
  .map((prefix) => GROUP_OF_PREFIX[prefix])[0];

export function groupOf(map) {
  const group = map.group ?? prefixGroup(map.name);
  if (!GROUPS.includes(group)) {
    throw new Error(`${map.name}: no chooser group; give the map \`group:\` (one of ${GROUPS.join(', ')}) `
      + 'or add its name\'s first words to GROUP_OF_PREFIX in groups.js');
  }
  return group;
}

// The file's lines, "<map> <group>", in the order the chooser shows the maps.
export function mapGroupsText(maps) {
  const rank = (map) => GROUPS.indexOf(groupOf(map)) * 2 + (map.physical ? 1 : 0);
  return maps
    .map((map, order) => ({ map, order, rank: rank(map) }))
    .sort((a, b) => a.rank - b.rank || a.order - b.order)
    .map(({ map }) => `${map.name} ${groupOf(map)}\n`)
    .join('');
}
