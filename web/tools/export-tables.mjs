// Writes the engine's control table, event table and client area (rng_tables of web/engine.cpp)
// as a script for the page, `var rngcalcTables = JSON.parse('{…}');`, so that the page draws the
// window while the engine is still starting. It runs the built engine itself, under Node, as the worker does
// in the browser, so the file holds exactly what the engine exports.
//
// Beside them, `var rngcalcPageTexts`: the English of the page's own texts, the entries of the
// engine's catalogue (lang/en.po) whose Japanese stands in the page's sources, as the catalogue's
// check of unused entries finds them there. The page keeps its Japanese texts as written and looks
// them up here, so the one catalogue serves the page too.
//   node web/tools/export-tables.mjs ENGINE.js ENGINE.wasm SITE_SOURCES OUT.js
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [script, wasm, sources, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: node export-tables.mjs ENGINE.js ENGINE.wasm SITE_SOURCES OUT.js');
  process.exit(2);
}
// The engine is built for a browser worker: it finds its folder from self.location and takes
// scripts with importScripts; its code is given to it here, as the worker gives it.
globalThis.self = globalThis;
globalThis.location = { href: pathToFileURL(script).href };
globalThis.importScripts = () => {};
const createEngine = new Function(`${readFileSync(script, 'utf8')}\nreturn createEngine;`)();
const engine = await createEngine({
  host: {},
  instantiateWasm(imports, receive) {
    WebAssembly.instantiate(readFileSync(wasm), imports).then((r) => receive(r.instance, r.module));
    return {};
  },
});
const tables = JSON.parse(engine.ccall('rng_tables', 'string', [], []));

// A text as it stands in a script's string literal or the page's markup (a line break as \n).
const literal = (text) => text.replace(/\\/g, '\\\\').replace(/\n/g, '\\n').replace(/\t/g, '\\t');
const pageSources = readdirSync(sources).filter((name) => /\.(js|html)$/.test(name))
  .map((name) => readFileSync(join(sources, name), 'utf8')).join('\n');
const catalogue = JSON.parse(engine.ccall('rng_catalogue', 'string', [], []));
const pageTexts = Object.fromEntries(Object.entries(catalogue).filter(([japanese]) =>
  pageSources.includes(japanese) || pageSources.includes(literal(japanese))));

// As strings for JSON.parse, which takes them faster than the script's parser takes objects of
// their size.
const asScript = (name, value) => `var ${name} = JSON.parse(${JSON.stringify(JSON.stringify(value))});\n`;
writeFileSync(out, asScript('rngcalcTables', tables) + asScript('rngcalcPageTexts', pageTexts));
