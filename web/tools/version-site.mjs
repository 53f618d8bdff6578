// Names every file of the built site that the page loads by its content: a reference to FILE in
// the page, in the worker and in the page's modules becomes FILE?v=HASH (the first 12 hex digits
// of its SHA-256). A host may then keep such an answer for good (web/serve.mjs sends "immutable"),
// so a reload asks only for index.html, and the browser reuses the scripts and the engine's
// compiled code without asking whether they changed; a new build changes the names of what
// changed (and of every module that imports a changed one).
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
// The page's modules: those index.html loads as modules and every module they import ("./NAME"),
// each after the modules it imports. A module's version covers the versions of those it imports,
// so imports may not go round in a circle.
const importsOf = (name) => [...readFileSync(join(site, name), 'utf8')
  .matchAll(/^import\s+(?:[^'"]*?\s+from\s+)?(["'])\.\/([\w.-]+)\1/gm)].map((m) => m[2]);
const entries = [...readFileSync(join(site, 'index.html'), 'utf8')
  .matchAll(/<script type="module" src="([\w.-]+)">/g)].map((m) => m[1]);
const modules = [];
const visiting = new Set();
const visit = (name) => {
  if (modules.some(([done]) => done === name)) return;
  if (visiting.has(name)) throw new Error(`${name} imports itself, through ${[...visiting].join(', ')}`);
  visiting.add(name);
  const refs = importsOf(name);
  for (const ref of refs) visit(ref);
  visiting.delete(name);
  modules.push([name, refs]);
};
for (const entry of entries) visit(entry);
// index.html names the modules they import as well, after its own modules, so that the browser
// asks for every module at once rather than for each after the module that imports it.
const preloads = modules.map(([name]) => name).filter((name) => !entries.includes(name));
{
  const page = join(site, 'index.html');
  const text = readFileSync(page, 'utf8');
  const last = `<script type="module" src="${entries.at(-1)}"></script>\n`;
  if (!text.includes(last)) throw new Error(`index.html has no ${last}`);
  writeFileSync(page, text.replace(last, last + preloads.map((name) => `<link rel="modulepreload" href="./${name}">\n`).join('')));
}

// Each file, after the files it names: its references are rewritten first, then it is hashed.
// `refs`: the quoted names in it to version (a module's imports as "./NAME").
const files = [
  ['rngcalc-engine.wasm', []],
  ['rngcalc-engine.js', []],
  ['worker.js', ['rngcalc-engine.wasm', 'rngcalc-engine.js']],
  ['tables.js', []],
  ...modules,
  ['style.css', []],
  ['favicon.svg', []],
  ['index.html', ['worker.js', 'style.css', 'tables.js', ...entries, ...preloads, 'favicon.svg']],
];
const versions = new Map();
for (const [name, refs] of files) {
  if (refs.length) {
    let text = readFileSync(join(site, name), 'utf8');
    for (const ref of refs) {
      const quoted = new RegExp(`(["'])(\\./)?${ref.replace(/\./g, '\\.')}\\1`, 'g');
      if (!quoted.test(text)) throw new Error(`${name} does not name ${ref}`);
      text = text.replace(quoted, (_, q, dot = '') => `${q}${dot}${ref}?v=${versions.get(ref)}${q}`);
    }
    writeFileSync(join(site, name), text);
  }
  versions.set(name, hash(name));
}
