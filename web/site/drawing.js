// How the window's controls look: the elements of each row of the control table, placed, with
// their captions and start-up texts in a language. Nothing here reacts to the user; app.js adds
// that. The same code draws the tab in front into index.html when the site is built
// (web/tools/draw-window.mjs, with a small stand-in for `document`), so the page shows the window
// before any of its scripts has run.
'use strict';

// A control's caption and items in a language: {caption, items}.
const rowTexts = (row, language = pageLanguage) => (language === 'en' ? row.en : row);

// The rows drawn first, and those that wait: a row waits when a tab behind the front one of its
// page holds it. Both lists keep the table's order (parents before children).
function frontRows(rows) {
  const waits = new Set();
  const firstTabs = new Set();
  for (const row of rows) {
    if (waits.has(row.parent)) waits.add(row.name);
    else if (row.kind === 'tab' && firstTabs.has(row.parent)) waits.add(row.name);
    else if (row.kind === 'tab') firstTabs.add(row.parent);
  }
  return { now: rows.filter((row) => !waits.has(row.parent)), later: rows.filter((row) => waits.has(row.parent)) };
}

// Places a control: its geometry as one style attribute (set before any other style of the
// control), parsed once.
function place(el, row) {
  el.classList.add('ctl');
  el.setAttribute('style', `left:${row.left}px;top:${row.top}px;width:${row.width}px;height:${row.height}px`);
  el.setAttribute('data-name', row.name);
  el.setAttribute('data-kind', row.kind);
  if (!row.visible) el.hidden = true;
}

// The elements of one row, made by `doc` and put in `parent`: {row, el, input, caption, ...}. A
// page has its strip and area; a tab has its sheet (in its page's area, with no place of its own)
// and its button on the page's strip (`page`, the page's drawn parts); a combo has its opener.
function drawControl(doc, row, language, parent, page) {
  const texts = rowTexts(row, language);
  const c = { row, el: null, input: null, index: row.itemIndex };
  // The caption's own element, so that it can be changed without touching the rest.
  const caption = (className = 'caption') => {
    c.caption = doc.createElement('span');
    c.caption.className = className;
    c.caption.textContent = texts.caption;
    return c.caption;
  };
  switch (row.kind) {
    case 'page': {
      c.el = doc.createElement('div');
      c.el.className = 'page';
      c.strip = doc.createElement('div');
      c.strip.className = 'tab-strip';
      c.strip.setAttribute('role', 'tablist');
      c.area = doc.createElement('div');
      c.area.className = 'tab-body';
      c.el.append(c.strip, c.area);
      c.tabs = [];
      break;
    }
    case 'tab': {
      c.el = doc.createElement('div');
      c.el.className = 'tab';
      c.el.dataset.name = row.name;
      c.el.setAttribute('role', 'tabpanel');
      const button = doc.createElement('button');
      button.type = 'button';
      button.textContent = texts.caption;
      button.dataset.tab = row.name;
      button.setAttribute('role', 'tab');
      page.strip.append(button);
      c.tabButton = button;
      page.tabs.push(c);
      parent.append(c.el);
      return c;
    }
    case 'group': {
      c.el = doc.createElement('div');
      c.el.className = 'group';
      c.el.setAttribute('role', 'group');
      c.el.setAttribute('aria-label', texts.caption || row.name);
      c.el.append(caption('legend caption'));
      break;
    }
    case 'label':
    case 'display':
      c.el = doc.createElement('div');
      c.el.className = row.kind === 'display' ? 'label display' : 'label';
      c.el.append(caption());
      break;
    case 'edit':
      c.el = c.input = doc.createElement('input');
      c.input.type = 'text';
      c.input.value = texts.caption;
      break;
    case 'combo':
      c.items = texts.items;
      c.el = doc.createElement('div');
      c.el.className = 'combo';
      c.input = doc.createElement('input');
      c.input.type = 'text';
      c.input.value = row.itemIndex >= 0 ? c.items[row.itemIndex] : texts.caption;
      c.input.setAttribute('role', 'combobox');
      c.input.setAttribute('aria-expanded', 'false');
      c.input.setAttribute('aria-controls', 'combo-list');
      c.input.setAttribute('aria-autocomplete', 'none');
      c.opener = doc.createElement('button');
      c.opener.type = 'button';
      c.opener.className = 'combo-open';
      c.opener.tabIndex = -1;
      c.opener.setAttribute('aria-label', tr('項目の一覧'));
      c.el.append(c.input, c.opener);
      break;
    case 'check':
      c.el = doc.createElement('label');
      c.el.className = 'check';
      c.input = doc.createElement('input');
      c.input.type = 'checkbox';
      c.input.checked = row.checked;
      c.el.append(c.input, caption());
      break;
    case 'button':
      c.el = doc.createElement('button');
      c.el.type = 'button';
      c.el.append(caption());
      break;
    case 'memo':
      c.el = c.input = doc.createElement('textarea');
      c.input.value = texts.caption;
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
  return c;
}

// Brings `tab` to the front of its page's drawn parts.
function selectTab(page, tab) {
  for (const t of page.tabs) {
    t.el.hidden = t !== tab;
    t.tabButton.setAttribute('aria-selected', String(t === tab));
    t.tabButton.tabIndex = t === tab ? 0 : -1;
  }
}

// What names each edit, combo and memo for a screen reader (name -> text): the caption that stands
// for it in the window, a label just above it, or else the nearest label before it on its line
// with no other input between; one without such a label is named by its name in the table.
function inputLabels(rows, language) {
  const isField = (r) => r.kind === 'edit' || r.kind === 'combo' || r.kind === 'memo';
  const centre = (r) => r.top + r.height / 2;
  // The visible labels with a caption and the visible fields, by parent.
  const labels = new Map(), fields = new Map();
  const add = (map, row) => (map.get(row.parent) || map.set(row.parent, []).get(row.parent)).push(row);
  for (const r of rows) {
    if (!r.visible) continue;
    if (r.kind === 'label' && rowTexts(r, language).caption.trim() !== '') add(labels, r);
    else if (isField(r)) add(fields, r);
  }
  const named = new Map();
  for (const row of [...fields.values()].flat()) {
    const near = labels.get(row.parent) || [];
    const beside = fields.get(row.parent);
    const above = near.find((l) => l.top + l.height <= row.top + 2 && row.top - (l.top + l.height) <= 8 &&
      Math.abs(l.left - row.left) <= 12);
    const before = near.filter((l) => l.left < row.left && Math.abs(centre(l) - centre(row)) <= 8 &&
      !beside.some((f) => f !== row && f.left > l.left && f.left < row.left && Math.abs(centre(f) - centre(row)) <= 8))
      .sort((a, b) => b.left - a.left)[0];
    const label = above || before;
    named.set(row.name, label ? rowTexts(label, language).caption : row.name);
  }
  return named;
}

// Draws `rows` in `root` (the window's client area) and in the areas of the controls already
// drawn (`drawn`, name -> parts, which takes the new ones too): each page shows its first tab,
// each field is named. Returns the parts drawn, in order.
function drawRows(doc, rows, language, root, drawn, allRows) {
  const made = [];
  for (const row of rows) {
    const parent = row.parent === '' ? root : drawn.get(row.parent);
    const area = parent === root ? root : parent.area || parent.el;
    const c = drawControl(doc, row, language, area, parent === root ? null : parent);
    drawn.set(row.name, c);
    made.push(c);
  }
  for (const c of made) if (c.tabs && c.tabs.length) selectTab(c, c.tabs[0]);
  const labels = inputLabels(allRows, language);
  for (const c of drawn.values()) if (labels.has(c.row.name)) c.input.setAttribute('aria-label', labels.get(c.row.name));
  return made;
}
