// Capitals and large cities of Estonia, Latvia and Lithuania, by their names in places/exonyms.js.
export default [
  'Tallinn',
  'Tartu',
  'Narwa',
  'Parnawa',
  'Ryga',
  'Dyneburg',
  'Lipawa',
  'Windawa',
  'Wilno',
  'Kowno',
  'Kłajpeda',
  'Szawle',
  'Poniewież',
  'Olita',
];
