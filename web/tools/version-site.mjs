// Names every file of the built site that the page loads by its content: a reference to FILE in
// the page, in the worker and in the page's modules becomes FILE?v=HASH (the first 12 hex digits
// of its SHA-256). A host may then keep such an answer for good (web/serve.mjs sends "immutable"),
// so a reload asks only for index.html, and the browser reuses the scripts and the engine's
// compiled code without asking whether they changed; a new build changes the names of what
// changed (and of every module that imports a changed one). Before that, the page's modules are
// joined, each entry of index.html with the modules only it imports, into one file.
//   node web/tools/version-site.mjs SITE
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, unlinkSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const site = process.argv[2];
if (!site) {
  console.error('usage: node version-site.mjs SITE');
  process.exit(2);
}
const hash = (name) => createHash('sha256').update(readFileSync(join(site, name))).digest('hex').slice(0, 12);

// ---- the page's modules --------------------------------------------------------------------------

// The page's modules: those index.html loads as modules ("entries") and every module they import
// ("./NAME"). A module's imports: [{ from, names (null for an import of the module alone), text }].
const read = (name) => readFileSync(join(site, name), 'utf8');
const importsOf = (text) => [...text.matchAll(/^import\s+(?:\{([^}]*)\}\s+from\s+)?(["'])\.\/([\w.-]+)\2;\n/gm)]
  .map((m) => ({ from: m[3], names: m[1] === undefined ? null : m[1].split(',').map((n) => n.trim()).filter(Boolean),
    text: m[0] }));
const entries = [...read('index.html').matchAll(/<script type="module" src="([\w.-]+)"><\/script>/g)].map((m) => m[1]);
// Each module after those it imports, from `roots`. A module's version covers the versions of those
// it imports, so imports may not go round in a circle.
function inOrder(roots, importsOfName) {
  const order = [];
  const visiting = [];
  const visit = (name) => {
    if (order.includes(name)) return;
    if (visiting.includes(name)) throw new Error(`${name} imports itself, through ${visiting.join(', ')}`);
    visiting.push(name);
    for (const { from } of importsOfName(name)) visit(from);
    visiting.pop();
    order.push(name);
  };
  for (const root of roots) visit(root);
  return order;
}
const sourceImports = new Map();
const importsOfSource = (name) => {
  if (!sourceImports.has(name)) sourceImports.set(name, importsOf(read(name)));
  return sourceImports.get(name);
};

// Each entry is served joined with the modules that only it reaches, in one file: each file the
// page loads costs a request, and over HTTP/1.1 a browser asks a host for six at a time, so a
// dozen go in rounds; the browser runs a joined file as it runs the modules, one after the
// other, each after those it imports, sharing the bindings they export. A module that
// more than one entry reaches stays a file of its own, and so must those it imports. Joined, a
// module's top-level names must differ from those of the others, and an import must name what
// its module exports: both are checked here.
const reaches = new Map(entries.map((entry) => [entry, inOrder([entry], importsOfSource)]));
const alone = (entry, name) => entries.every((other) => other === entry || !reaches.get(other).includes(name));
for (const entry of entries) {
  const members = reaches.get(entry).filter((name) => name === entry || (!entries.includes(name) && alone(entry, name)));
  if (members.length === 1) continue;
  const declared = new Map();  // top-level name -> its module
  const exported = new Map();  // module -> the names it exports
  const outside = new Map();   // module of its own -> the names imported from it
  const parts = [];
  for (const name of members) {
    let text = read(name);
    exported.set(name, new Set([...text.matchAll(/^export\s+(?:const|let|var|function|async\s+function|class)\s+([\w$]+)/gm)]
      .map((m) => m[1])));
    for (const m of text.matchAll(/^(?:export\s+)?(?:const|let|var|function\*?|async\s+function|class)\s+([\w$]+|[{[])/gm)) {
      if (m[1] === '{' || m[1] === '[') throw new Error(`${name}: a destructured declaration at the top level cannot be joined`);
      if (declared.has(m[1])) throw new Error(`${m[1]} is declared at the top level of both ${declared.get(m[1])} and ${name}`);
      declared.set(m[1], name);
    }
    for (const imp of importsOfSource(name)) {
      text = text.replace(imp.text, '');
      if (imp.names && imp.names.some((n) => !/^[\w$]+$/.test(n))) throw new Error(`${name}: an import under another name cannot be joined`);
      if (members.includes(imp.from)) continue;
      if (importsOfSource(imp.from).some((i) => members.includes(i.from))) {
        throw new Error(`${imp.from}, a module of its own, imports a module joined into ${entry}`);
      }
      const names = outside.get(imp.from) || outside.set(imp.from, new Set()).get(imp.from);
      for (const n of imp.names || []) names.add(n);
    }
    if (/^import\s/m.test(text)) throw new Error(`${name}: an import of a form that cannot be joined`);
    parts.push(`// ---- ${name}\n${name === entry ? text : text.replace(/^export\s+/gm, '')}`);
  }
  for (const name of members) {
    for (const imp of importsOfSource(name)) {
      if (!members.includes(imp.from)) continue;
      for (const n of imp.names || []) {
        if (!exported.get(imp.from).has(n)) throw new Error(`${name} imports ${n}, which ${imp.from} does not export`);
      }
    }
  }
  const imported = new Map();  // name -> the module of its own it comes from
  for (const [from, names] of outside) {
    for (const n of names) {
      if (declared.has(n)) throw new Error(`${n} is declared in ${declared.get(n)} and imported from ${from}`);
      if (imported.has(n)) throw new Error(`${n} is imported from both ${imported.get(n)} and ${from}`);
      imported.set(n, from);
    }
  }
  const head = [...outside].map(([from, names]) =>
    (names.size ? `import { ${[...names].sort().join(', ')} } from './${from}';` : `import './${from}';`) + '\n').join('');
  writeFileSync(join(site, entry), head + parts.join('\n'));
  for (const name of members) if (name !== entry) unlinkSync(join(site, name));
}

// The modules as served: each after those it imports. index.html names the modules they import as
// well, after its own modules, so that the browser asks for every module at once rather than for
// each after the module that imports it.
const modules = inOrder(entries, (name) => importsOf(read(name))).map((name) => [name, importsOf(read(name)).map((imp) => imp.from)]);
const preloads = modules.map(([name]) => name).filter((name) => !entries.includes(name));
{
  const page = join(site, 'index.html');
  const text = readFileSync(page, 'utf8');
  const last = `<script type="module" src="${entries.at(-1)}"></script>\n`;
  if (!text.includes(last)) throw new Error(`index.html has no ${last}`);
  writeFileSync(page, text.replace(last, last + preloads.map((name) => `<link rel="modulepreload" href="./${name}">\n`).join('')));
}

// ---- the app's manifests ---------------------------------------------------------------------------

// One manifest for each language of the page, from manifest.webmanifest: an app installed from the
// page opens in the language it had (index.html links the one of its language).
const kLanguages = ['ja', 'en'];
const manifestNames = kLanguages.map((language) => `manifest-${language}.webmanifest`);
{
  const manifest = JSON.parse(read('manifest.webmanifest'));
  kLanguages.forEach((language, i) => writeFileSync(join(site, manifestNames[i]),
    `${JSON.stringify({ ...manifest, lang: language, start_url: `./?lang=${language}` }, null, 2)}\n`));
  unlinkSync(join(site, 'manifest.webmanifest'));
}
const icons = ['icon-192.png', 'icon-512.png', 'icon-maskable-512.png', 'apple-touch-icon.png'];

// ---- the versions ---------------------------------------------------------------------------------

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
  ...icons.map((name) => [name, []]),
  ...manifestNames.map((name) => [name, icons.filter((icon) => icon !== 'apple-touch-icon.png')]),
  ['index.html', ['worker.js', 'style.css', 'tables.js', ...entries, ...preloads, 'favicon.svg', 'apple-touch-icon.png',
    ...manifestNames]],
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

// ---- the service worker ----------------------------------------------------------------------------

// sw.js keeps every file above, as the page asks for it, in its cache: its list of them, with their
// versions, is written into it here. Every other file of the site is one of those.
{
  const worker = 'sw.js';
  const listed = files.map(([name]) => [name === 'index.html' ? name : `${name}?v=${versions.get(name)}`, versions.get(name)]);
  const unlisted = readdirSync(site).filter((name) => name !== worker && !versions.has(name));
  if (unlisted.length) throw new Error(`the service worker would not keep ${unlisted.join(', ')}`);
  const text = read(worker);
  const empty = "const site = { version: 'unbuilt', files: [] };";
  if (!text.includes(empty)) throw new Error(`${worker} has no ${empty}`);
  const version = createHash('sha256').update(JSON.stringify(listed)).digest('hex').slice(0, 12);
  writeFileSync(join(site, worker), text.replace(empty, `const site = ${JSON.stringify({ version, files: listed })};`));
}
