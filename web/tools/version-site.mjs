// Names every file of the built site that the page loads by its content: a reference to FILE in
// the page and in the worker becomes FILE?v=HASH (the first 12 hex digits of its SHA-256). A host
// may then keep such an answer for good (web/serve.mjs sends "immutable"), so a reload asks only
// for index.html, and the browser reuses the scripts and the engine's compiled code without
// asking whether they changed; a new build changes the names of what changed.
//   node web/tools/version-site.mjs SITE
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const site = process.argv[2];
if (!site) {
  console.error('usage: node version-site.mjs SITE');
  process.exit(2);
}
const hash = (name) => createHash('sha256').update(readFileSync(join(site, name))).digest('hex').slice(0, 12);
// Each file, after the files it names: its references are rewritten first, then it is hashed.
// `refs`: the quoted names in it to version.
const files = [
  ['rngcalc-engine.wasm', []],
  ['rngcalc-engine.js', []],
  ['worker.js', ['rngcalc-engine.wasm', 'rngcalc-engine.js']],
  ['countdown.js', []],
  ['tables.js', []],
  ['app.js', ['worker.js']],
  ['style.css', []],
  ['favicon.svg', []],
  ['index.html', ['worker.js', 'style.css', 'countdown.js', 'tables.js', 'app.js', 'favicon.svg']],
];
const versions = new Map();
for (const [name, refs] of files) {
  if (refs.length) {
    let text = readFileSync(join(site, name), 'utf8');
    for (const ref of refs) {
      const quoted = new RegExp(`(["'])${ref.replace(/\./g, '\\.')}\\1`, 'g');
      if (!quoted.test(text)) throw new Error(`${name} does not name ${ref}`);
      text = text.replace(quoted, (_, q) => `${q}${ref}?v=${versions.get(ref)}${q}`);
    }
    writeFileSync(join(site, name), text);
  }
  versions.set(name, hash(name));
}
