// Records the bundled maps' files in Files/map-versions.txt: one line per version of a map's points file
// or image ever shipped, with the fingerprint the program compares a user's copy with (64-bit FNV-1a).
// A user's copy whose files are all shipped versions was never edited and is brought up to the corrected
// map. Versions recorded earlier are kept; with --history every version in the repository's history is
// recorded too.
//
// usage: node record-versions.js FILES_DIR [--history]
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

const fingerprint = (bytes) => {
  let hash = 0xcbf29ce484222325n;
  for (const byte of bytes) {
    hash ^= BigInt(byte);
    hash = (hash * 0x100000001b3n) & 0xffffffffffffffffn;
  }
  return hash.toString(16).padStart(16, '0');
};

const [filesDir, flag] = process.argv.slice(2);
if (!filesDir || (flag && flag !== '--history')) {
  console.error('usage: node record-versions.js FILES_DIR [--history]');
  process.exit(2);
}
const listPath = join(filesDir, 'map-versions.txt');
const lines = new Set(existsSync(listPath) ? readFileSync(listPath, 'utf8').split('\n').filter(Boolean) : []);
const record = (map, kind, bytes) => lines.add(`${map} ${kind} ${fingerprint(bytes)}`);
const kinds = [['points', 'Names', '.txt'], ['image', 'Maps', '.png']];

const catalogue = readFileSync(join(filesDir, 'mapnames.txt'), 'utf8').split(/\s+/).filter(Boolean);
for (const map of catalogue)
  for (const [kind, folder, ending] of kinds) record(map, kind, readFileSync(join(filesDir, folder, map + ending)));

if (flag === '--history') {
  const gitIn = (cwd, args) => execFileSync('git', args, { cwd, maxBuffer: 1 << 30 });
  const top = gitIn(resolve(filesDir), ['rev-parse', '--show-toplevel']).toString().trim();
  const git = (...args) => gitIn(top, args);
  const inRepo = resolve(filesDir).slice(top.length + 1);
  for (const [kind, folder, ending] of kinds) {
    const log = git('log', '--format=%H', '--', join(inRepo, folder)).toString().split('\n').filter(Boolean);
    for (const commit of log) {
      const tree = git('ls-tree', '--name-only', `${commit}:${join(inRepo, folder)}`).toString().split('\n');
      for (const file of tree.filter((name) => name.endsWith(ending)))
        record(file.slice(0, -ending.length), kind, git('show', `${commit}:${join(inRepo, folder, file)}`));
    }
  }
}

writeFileSync(listPath, [...lines].sort().join('\n') + '\n');
