// Draws the tab in front of the window into the built page's index.html, as a picture that the
// browser paints before any script has run: the control table from tables.js, drawn by the page's
// own drawing code (drawing.js) in Japanese, on a small stand-in for the browser's document that
// writes the elements out as markup. app.js puts the live window in its place once it runs.
//   node web/tools/draw-window.mjs SITE
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import vm from 'node:vm';

const site = process.argv[2];
if (!site) {
  console.error('usage: node draw-window.mjs SITE');
  process.exit(2);
}

const escapeText = (t) => String(t).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttribute = (t) => escapeText(t).replace(/"/g, '&quot;');
const kebab = (name) => name.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase());
const voidTags = new Set(['input']);

// An element as far as drawing.js uses one: attributes in the order set, children, text; the
// properties it sets write the attributes the markup needs for the same element.
class Element {
  constructor(tag) {
    this.tag = tag;
    this.attributes = new Map();
    this.children = [];
    this.text = null;
    this.extraStyle = [];
    const element = this;
    this.classList = { add: (name) => element.setAttribute('class', [element.getAttribute('class'), name].filter(Boolean).join(' ')) };
    this.dataset = new Proxy({}, {
      set: (_, key, value) => { element.setAttribute('data-' + kebab(key), value); return true; },
      get: (_, key) => element.getAttribute('data-' + kebab(key)),
    });
    this.style = new Proxy({}, {
      set: (_, key, value) => { element.extraStyle.push(`${kebab(key)}:${value}`); return true; },
    });
  }
  setAttribute(name, value) { this.attributes.set(name, String(value)); }
  getAttribute(name) { return this.attributes.has(name) ? this.attributes.get(name) : null; }
  append(...nodes) { this.children.push(...nodes); }
  set className(value) { this.setAttribute('class', value); }
  set type(value) { this.setAttribute('type', value); }
  set name(value) { this.setAttribute('name', value); }
  set wrap(value) { this.setAttribute('wrap', value); }
  set tabIndex(value) { this.setAttribute('tabindex', value); }
  set spellcheck(value) { this.setAttribute('spellcheck', String(value)); }
  set hidden(value) { if (value) this.setAttribute('hidden', ''); else this.attributes.delete('hidden'); }
  set checked(value) { if (value) this.setAttribute('checked', ''); else this.attributes.delete('checked'); }
  set textContent(value) { this.children = []; this.text = String(value); }
  // An input's text is its value attribute; a text area's, its content.
  set value(value) {
    if (this.tag === 'textarea') this.textContent = value;
    else this.setAttribute('value', value);
  }
  get html() {
    const attributes = new Map(this.attributes);
    if (this.extraStyle.length) {
      attributes.set('style', [attributes.get('style'), ...this.extraStyle].filter(Boolean).join(';'));
    }
    const open = `<${this.tag}${[...attributes].map(([k, v]) => (v === '' ? ` ${k}` : ` ${k}="${escapeAttribute(v)}"`)).join('')}>`;
    if (voidTags.has(this.tag)) return open;
    // A text area drops one line break at its start, so a text that starts with one gets another.
    const text = this.text === null ? '' : (this.tag === 'textarea' && this.text.startsWith('\n') ? '\n' : '') + escapeText(this.text);
    return `${open}${text}${this.children.map((child) => child.html).join('')}</${this.tag}>`;
  }
}
const document = { createElement: (tag) => new Element(tag) };

// tables.js and drawing.js as the page runs them, with Japanese as the page's language.
const page = vm.createContext({ window: {}, tr: (japanese) => japanese, pageLanguage: 'ja' });
vm.runInContext(readFileSync(join(site, 'tables.js'), 'utf8'), page);
vm.runInContext(readFileSync(join(site, 'drawing.js'), 'utf8') +
  '\n;globalThis.drawing = { frontRows, drawRows };', page);
const tables = page.rngcalcTables;
const root = new Element('div');
page.drawing.drawRows(document, page.drawing.frontRows(tables.controls).now, 'ja', root, new Map(), tables.controls);

const indexFile = join(site, 'index.html');
const index = readFileSync(indexFile, 'utf8');
const empty = '<div id="form1" class="loading" aria-busy="true" data-loading="読み込み中…"></div>';
if (!index.includes(empty)) throw new Error('index.html has no empty window (#form1) to draw in');
writeFileSync(indexFile, index.replace(empty, () => '<div id="form1" class="loading" aria-busy="true" data-loading="読み込み中…" ' +
  `data-picture style="width:${tables.width}px;height:${tables.height}px">${root.children.map((child) => child.html).join('')}</div>`));
