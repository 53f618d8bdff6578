// Writes the engine's control table, event table and client area (rng_tables of web/engine.cpp)
// as a script for the page, `var rngcalcTables = JSON.parse('{…}');`, so that the page draws the
// window while the engine is still starting. It runs the built engine itself, under Node, as the worker does
// in the browser, so the file holds exactly what the engine exports.
//   node web/tools/export-tables.mjs ENGINE.js ENGINE.wasm OUT.js
import { readFileSync, writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

const [script, wasm, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: node export-tables.mjs ENGINE.js ENGINE.wasm OUT.js');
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
// As a string for JSON.parse, which takes it faster than the script's parser takes an object
// of its size.
writeFileSync(out, `var rngcalcTables = JSON.parse(${JSON.stringify(JSON.stringify(tables))});\n`);
