// Draws the window from the control table: the pages with every tab's button and sheet, each
// control at its place with its caption in the page's language, and the names a screen reader
// gives the inputs. The rows of the event table are wired by the engine's part of the page
// (engine.js), as each control is made.
import { buildCombo } from './combos.js';
import { controls, form1, inputState, isInput, mark, setInputEnabled, testHooks } from './controls.js';
import { pageLanguage, rowTexts } from './texts.js';

// Places a control: its geometry as one style attribute (set before any other style of the
// control), parsed once. On a narrow screen the controls flow in their group instead (style.css):
// in the order of `flowOrder`, from the designer's sizes (--w, --h).
function place(el, row) {
  el.classList.add('ctl');
  el.setAttribute('style', `left:${row.left}px;top:${row.top}px;width:${row.width}px;height:${row.height}px;` +
    `--w:${row.width}px;--h:${row.height}px;order:${flowOrder.get(row.name) || 0}`);
  el.setAttribute('data-name', row.name);
  el.setAttribute('data-kind', row.kind);
  if (!row.visible) el.hidden = true;
}

// Where the children of a control go.
function childArea(name) {
  if (name === '') return form1;
  const c = controls.get(name);
  return c.area || c.el;
}

// Draws the window from the tables: the pages with every tab's button and sheet, and the controls
// of the tab in front of each page. The controls on the other tabs are made once the window is on
// the screen, or at once when something needs them before (ensureBuilt): so the first paint waits
// only for what it shows.
let tables = null;
let laterRows = [];  // the rows not made yet, in the table's order
const flowOrder = new Map();  // name -> the control's place among its parent's, as they flow
// What the rest of the page does with the controls made: `wire(events, made)` wires the rows of
// the event table for the controls `made`; `restMade()` runs once every tab is made.
let madeHooks = null;
export function build(t, hooks) {
  tables = t;
  madeHooks = hooks;
  testHooks.tables = t;
  orderFlow();
  form1.style.width = t.width + 'px';
  form1.style.height = t.height + 'px';
  // A row waits when a tab behind the front one holds it.
  const waits = new Set();
  const firstTabs = new Set();
  for (const row of t.controls) {
    if (waits.has(row.parent)) waits.add(row.name);
    else if (row.kind === 'tab' && firstTabs.has(row.parent)) waits.add(row.name);
    else if (row.kind === 'tab') firstTabs.add(row.parent);
  }
  laterRows = t.controls.filter((row) => waits.has(row.parent));
  makeControls(t.controls.filter((row) => !waits.has(row.parent)));
  // Measured in the frame that draws the window, once everything is in it (not in the middle).
  requestAnimationFrame(placeRunBar);
}

// The inputs' states as drawn, before the start-up actions and the kept fields: a field that
// shows anything else has been changed on the page.
export const drawnState = new Map();

// Makes the controls of `rows` (parents before children), names and wires them.
function makeControls(rows) {
  const made = rows.map(makeControl).filter((c) => c);
  for (const c of made) if (c.tabs && c.tabs.length) showTab(c, c.tabs[0]);
  nameInputs();
  pairCaptions();
  madeHooks.wire(tables.events, made);
  // A field the start-up settings leave unused is drawn disabled from the first paint.
  for (const c of made) {
    if (!c.row.unused) continue;
    c.unused = true;
    setInputEnabled(c, true);
  }
  for (const c of made) if (isInput(c)) drawnState.set(c.row.name, inputState(c));
}

// Makes the rest of the window, once.
export function ensureBuilt() {
  if (!laterRows.length) return;
  const rows = laterRows;
  laterRows = [];
  makeControls(rows);
  madeHooks.restMade();
  mark('every tab built');
}

// One control of the table, made in its parent's area; null for a tab (its sheet, with its button
// on the strip, has no place of its own).
function makeControl(row) {
  const parent = childArea(row.parent);
  const c = { row, el: null, input: null, index: row.itemIndex };
  // The caption's own element, so that a language switch or a writer changes only it.
  const caption = (className = 'caption') => {
    c.caption = document.createElement('span');
    c.caption.className = className;
    c.caption.textContent = rowTexts(row).caption;
    return c.caption;
  };
  switch (row.kind) {
    case 'page': {
      c.el = document.createElement('div');
      c.el.className = 'page';
      c.strip = document.createElement('div');
      c.strip.className = 'tab-strip';
      c.strip.setAttribute('role', 'tablist');
      c.area = document.createElement('div');
      c.area.className = 'tab-body';
      c.el.append(c.strip, c.area);
      c.tabs = [];
      break;
    }
    case 'tab': {
      const page = controls.get(row.parent);
      c.el = document.createElement('div');
      c.el.className = 'tab';
      c.el.dataset.name = row.name;
      c.el.setAttribute('role', 'tabpanel');
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = rowTexts(row).caption;
      button.dataset.tab = row.name;
      button.setAttribute('role', 'tab');
      button.addEventListener('click', () => showTab(page, c));
      page.strip.append(button);
      c.tabButton = button;
      page.tabs.push(c);
      parent.append(c.el);
      controls.set(row.name, c);
      return null;  // a sheet fills its page; it has no geometry of its own
    }
    case 'group': {
      c.el = document.createElement('div');
      c.el.className = 'group';
      c.el.setAttribute('role', 'group');
      c.el.setAttribute('aria-label', rowTexts(row).caption || row.name);
      c.el.append(caption('legend caption'));
      break;
    }
    case 'label':
    case 'display':
      c.el = document.createElement('div');
      c.el.className = row.kind === 'display' ? 'label display' : 'label';
      c.el.append(caption());
      break;
    case 'edit':
      c.el = c.input = document.createElement('input');
      c.input.type = 'text';
      c.input.value = rowTexts(row).caption;
      break;
    case 'combo':
      buildCombo(c);
      break;
    case 'check': {
      c.el = document.createElement('label');
      c.el.className = 'check';
      c.input = document.createElement('input');
      c.input.type = 'checkbox';
      c.input.checked = row.checked;
      c.el.append(c.input, caption());
      break;
    }
    case 'button': {
      c.el = document.createElement('button');
      c.el.type = 'button';
      c.el.append(caption());
      break;
    }
    case 'memo':
      c.el = c.input = document.createElement('textarea');
      c.input.value = rowTexts(row).caption;
      c.input.spellcheck = false;
      c.input.wrap = 'off';
      break;
    default:
      throw new Error('unknown kind of control: ' + row.kind);
  }
  if (c.input) c.input.name = row.name;
  place(c.el, row);
  if (row.kind === 'display') c.el.style.fontSize = `${Math.floor(row.height * 3 / 4)}px`;
  parent.append(c.el);
  controls.set(row.name, c);
  return c;
}

function showTab(page, tab) {
  if (tab !== page.tabs[0]) ensureBuilt();
  for (const t of page.tabs) {
    t.el.hidden = t !== tab;
    t.tabButton.setAttribute('aria-selected', String(t === tab));
    t.tabButton.tabIndex = t === tab ? 0 : -1;
  }
}

// Left and Right move between the tabs of a strip, as in the window.
document.addEventListener('keydown', (e) => {
  const button = e.target.closest && e.target.closest('.tab-strip [role="tab"]');
  if (!button || (e.key !== 'ArrowLeft' && e.key !== 'ArrowRight')) return;
  const tabs = [...button.parentElement.children];
  const next = tabs[(tabs.indexOf(button) + (e.key === 'ArrowRight' ? 1 : tabs.length - 1)) % tabs.length];
  next.click();
  next.focus();
  e.preventDefault();
});

// The caption that stands for each edit, combo and memo in the window: a label just above it, or
// else the nearest label before it on its line with no other input between. Returns the captions
// (field name -> label row), and the visible labels with a caption and the visible fields by parent.
function captionLabels(language = 'ja') {
  const isField = (r) => r.kind === 'edit' || r.kind === 'combo' || r.kind === 'memo';
  const centre = (r) => r.top + r.height / 2;
  const labels = new Map(), fields = new Map();
  const add = (map, row) => (map.get(row.parent) || map.set(row.parent, []).get(row.parent)).push(row);
  for (const r of tables.controls) {
    if (!r.visible) continue;
    if (r.kind === 'label' && rowTexts(r, language).caption.trim() !== '') add(labels, r);
    else if (isField(r)) add(fields, r);
  }
  const captions = new Map();
  for (const row of [...fields.values()].flat()) {
    const near = labels.get(row.parent) || [];
    const beside = fields.get(row.parent);
    const above = near.find((l) => l.top + l.height <= row.top + 2 && row.top - (l.top + l.height) <= 8 &&
      Math.abs(l.left - row.left) <= 12);
    const before = near.filter((l) => l.left < row.left && Math.abs(centre(l) - centre(row)) <= 8 &&
      !beside.some((f) => f !== row && f.left > l.left && f.left < row.left && Math.abs(centre(f) - centre(row)) <= 8))
      .sort((a, b) => b.left - a.left)[0];
    if (above || before) captions.set(row.name, above || before);
  }
  return { captions, labels, fields };
}

// Every edit, combo and memo is named for a screen reader by its caption in the window (a field of
// a grid by its row's and its column's); one without a caption is named by its name in the table.
// A check box is named by its own caption.
export function nameInputs() {
  const { captions, labels, fields } = captionLabels(pageLanguage);
  for (const row of [...fields.values()].flat()) {
    const grid = gridName(row, labels.get(row.parent) || [], fields.get(row.parent));
    const label = captions.get(row.name);
    const c = controls.get(row.name);
    if (c) c.input.setAttribute('aria-label', grid || (label ? rowTexts(label).caption : row.name));
  }
}

// On a narrow screen each edit and combo flows with its caption: both in one box of their own in
// the field's place (a comment keeps the caption's), so that a line never breaks between them. At
// the window's width they stand where the window has them, as made.
const narrowScreen = matchMedia('(max-width: 999px)');
const captionPairs = [];  // [field name, caption name]
narrowScreen.addEventListener('change', () => pairCaptions());
function pairCaptions() {
  for (const [fieldName, captionName] of captionPairs) {
    const field = controls.get(fieldName), caption = controls.get(captionName);
    if (!field || !caption) continue;
    if (narrowScreen.matches && !field.pair) {
      field.pair = document.createElement('span');
      field.pair.className = 'pair';
      field.pair.style.order = flowOrder.get(fieldName);
      caption.home = document.createComment(captionName);
      caption.el.before(caption.home);
      field.el.before(field.pair);
      field.pair.append(caption.el, field.el);
    } else if (!narrowScreen.matches && field.pair) {
      caption.home.replaceWith(caption.el);
      field.pair.replaceWith(field.el);
      field.pair = caption.home = null;
    }
  }
}

// The order in which the controls of each group (or tab) flow on a narrow screen: line by line as
// the window shows them (a line: the controls whose middle is within the first one's height), left
// to right, each field right after its caption, so that a caption above a field stands beside it.
function orderFlow() {
  const captionOf = captionLabels().captions;
  const captions = new Set([...captionOf.values()].map((l) => l.name));
  const children = new Map();
  for (const r of tables.controls) {
    if (r.kind === 'tab') continue;
    (children.get(r.parent) || children.set(r.parent, []).get(r.parent)).push(r);
  }
  // A caption before two fields (受取: the pickup's seed and frame) goes with the first of them.
  const paired = new Set();
  for (const field of tables.controls) {
    const caption = captionOf.get(field.name);
    if (!caption || field.kind === 'memo' || caption.parent !== field.parent || paired.has(caption.name)) continue;
    paired.add(caption.name);
    captionPairs.push([field.name, caption.name]);
  }
  for (const rows of children.values()) {
    const byTop = rows.filter((r) => !captions.has(r.name)).sort((a, b) => a.top - b.top || a.left - b.left);
    const lines = [];
    for (const r of byTop) {
      const line = lines[lines.length - 1];
      if (line && r.top + r.height / 2 < line.top + line.height) line.rows.push(r);
      else lines.push({ top: r.top, height: r.height, rows: [r] });
    }
    let n = 0;
    for (const line of lines) {
      for (const r of line.rows.sort((a, b) => a.left - b.left)) {
        const caption = captionOf.get(r.name);
        if (caption && caption.parent === r.parent) flowOrder.set(caption.name, ++n);
        flowOrder.set(r.name, ++n);
      }
    }
  }
}

// A field of a grid of several rows (the egg tab's parents' IVs: a label starts each row, one
// heads each column) is named by both, its row's and its column's ("親B H"); null for a field
// outside such a grid. Its column is the fields straight above and below it, the heading label on
// top; its row the fields before it on its line back to the row's label.
function gridName(row, labels, fields) {
  const centre = (r) => r.top + r.height / 2;
  const onLine = (r) => Math.abs(centre(r) - centre(row)) <= 8;
  const rowLabel = labels.filter((l) => l.left < row.left && onLine(l)).sort((a, b) => b.left - a.left)[0];
  if (!rowLabel || !fields.some((f) => f !== row && onLine(f) && f.left < row.left) &&
      !fields.some((f) => f !== row && onLine(f) && f.left > row.left)) return null;
  const next = (a, b) => a.left === b.left && a.width === b.width && b.top > a.top && b.top - (a.top + a.height) <= 8;
  let top = row;
  for (let up; (up = fields.find((f) => next(f, top))); top = up);
  if (top === row && !fields.some((f) => next(row, f))) return null;  // one row: its headings name it
  const heading = labels.find((l) => l.top + l.height <= top.top + 2 && top.top - (l.top + l.height) <= 8 &&
    l.left === top.left && l.width === top.width);
  if (!heading || heading === rowLabel) return null;
  return rowTexts(rowLabel).caption + ' ' + rowTexts(heading).caption;
}

// The bar ends at the window's right and reaches at most to the tab strip, wherever the strip
// ends.
function placeRunBar() {
  const runBar = document.getElementById('run-bar');
  const strip = form1.querySelector('.tab-strip');
  if (!strip) return;
  const right = strip.getBoundingClientRect().right - form1.getBoundingClientRect().left;
  runBar.style.maxWidth = Math.floor(tables.width - 8 - right - 12) + 'px';
}
