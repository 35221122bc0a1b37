// The names a pupil types: Polish names written with the letters of the
// program's keyboard, '-' and '_' for a space.
import { createRequire } from 'node:module';
import { NAME_PATTERN } from './rules.js';

const require = createRequire(import.meta.url);
const countries = require('i18n-iso-countries');

// Letters that Unicode does not decompose into a base letter and a mark.
const PLAIN_LETTERS = {
  ł: 'l', Ł: 'L', ø: 'o', Ø: 'O', đ: 'd', Đ: 'D', ß: 'ss', æ: 'ae', Æ: 'Ae', ı: 'i', ð: 'd', þ: 'th',
};

export function typable(text) {
  const name = [...text].map((c) => PLAIN_LETTERS[c] ?? c).join('')
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .replace(/[’‘'`.,()]/g, '')
    .trim()
    .replace(/\s+/g, '_');
  if (!NAME_PATTERN.test(name)) throw new Error(`"${text}" cannot be typed as a name (${name})`);
  return name;
}

// The package's short Polish names, except where a school atlas says it otherwise.
const COUNTRY_NAMES = {
  ZA: 'Republika Południowej Afryki',
};

export function countryName(code) {
  const name = COUNTRY_NAMES[code] ?? countries.getName(code, 'pl', { select: 'official' });
  if (!name) throw new Error(`no Polish name for the country ${code}`);
  return typable(name);
}
