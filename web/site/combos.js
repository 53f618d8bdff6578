import { setComboIndex } from './controls.js';
import { saveKept } from './kept.js';
import { rowTexts, tr } from './texts.js';

// A combo is an edit with a list of items, as in the window: typing edits its text, the button or
// Alt+Down (F4) opens the list, Up and Down pick the item before or after, and in the open list
// the arrows move, Enter picks and Escape closes.
const comboList = document.createElement('ul');
comboList.id = 'combo-list';
comboList.setAttribute('role', 'listbox');
comboList.hidden = true;
document.body.append(comboList);
let openCombo = null;  // the combo whose list is open

export function buildCombo(c) {
  const { row } = c;
  c.items = rowTexts(row).items;  // in the page's language
  c.el = document.createElement('div');
  c.el.className = 'combo';
  c.input = document.createElement('input');
  c.input.type = 'text';
  c.input.value = rowTexts(row).caption;
  c.input.setAttribute('role', 'combobox');
  c.input.setAttribute('aria-expanded', 'false');
  c.input.setAttribute('aria-controls', 'combo-list');
  c.input.setAttribute('aria-autocomplete', 'none');
  c.opener = document.createElement('button');
  c.opener.type = 'button';
  c.opener.className = 'combo-open';
  c.opener.tabIndex = -1;
  c.opener.setAttribute('aria-label', tr('項目の一覧'));
  c.el.append(c.input, c.opener);
  c.opener.addEventListener('mousedown', (e) => e.preventDefault());  // the edit keeps the focus
  c.opener.addEventListener('click', () => {
    if (openCombo === c) closeComboList();
    else openComboList(c);
    c.input.focus();
  });
  c.input.addEventListener('keydown', (e) => comboKey(c, e));
  c.input.addEventListener('blur', () => { if (openCombo === c) closeComboList(); });
  // A typed text that equals an item selects that item; any other text selects none.
  c.input.addEventListener('input', () => {
    if (openCombo === c) closeComboList();
    setComboIndex(c, c.items.indexOf(c.input.value));
    if (c.fire) c.fire();
  });
  setComboIndex(c, row.itemIndex, row.itemIndex >= 0 ? c.items[row.itemIndex] : rowTexts(row).caption);
}

function openComboList(c) {
  closeComboList();
  openCombo = c;
  comboList.replaceChildren(...c.items.map((item, i) => {
    const li = document.createElement('li');
    li.id = 'combo-item-' + i;
    li.setAttribute('role', 'option');
    li.textContent = item;
    li.addEventListener('mousedown', (e) => e.preventDefault());
    li.addEventListener('click', () => {
      closeComboList();
      pickItem(c, i);
    });
    return li;
  }));
  const box = c.el.getBoundingClientRect();
  comboList.style.left = box.left + window.scrollX + 'px';
  comboList.style.top = box.bottom + window.scrollY + 'px';
  comboList.style.minWidth = box.width + 'px';
  comboList.hidden = false;
  // Where there is no room below the combo, the list opens above it.
  const height = comboList.offsetHeight;
  if (box.bottom + height > window.innerHeight && box.top >= height) {
    comboList.style.top = box.top + window.scrollY - height + 'px';
  }
  c.input.setAttribute('aria-expanded', 'true');
  markActive(c.index >= 0 ? c.index : 0);
}

export function closeComboList() {
  if (!openCombo) return;
  openCombo.input.setAttribute('aria-expanded', 'false');
  openCombo.input.removeAttribute('aria-activedescendant');
  openCombo = null;
  comboList.hidden = true;
}

function markActive(i) {
  const items = [...comboList.children];
  if (!items.length) return;
  i = Math.max(0, Math.min(items.length - 1, i));
  items.forEach((li, j) => li.setAttribute('aria-selected', String(j === i)));
  openCombo.active = i;
  openCombo.input.setAttribute('aria-activedescendant', items[i].id);
  items[i].scrollIntoView({ block: 'nearest' });
}

// A pick from the list or by the arrows: the item's text, and the combo's event if it changed.
function pickItem(c, i) {
  if (i < 0 || i >= c.items.length) return;
  const changed = c.index !== i || c.input.value !== c.items[i];
  setComboIndex(c, i, c.items[i]);
  saveKept();
  if (changed && c.fire) c.fire();
}

function comboKey(c, e) {
  const open = openCombo === c;
  const toggle = e.key === 'F4' || (e.altKey && (e.key === 'ArrowDown' || e.key === 'ArrowUp'));
  if (toggle) {
    if (open) {
      closeComboList();
      if (e.key !== 'F4') pickItem(c, c.active);
    } else {
      openComboList(c);
    }
  } else if (open) {
    const page = 10;
    const moves = { ArrowDown: 1, ArrowUp: -1, PageDown: page, PageUp: -page };
    if (e.key in moves) markActive(c.active + moves[e.key]);
    else if (e.key === 'Home') markActive(0);
    else if (e.key === 'End') markActive(c.items.length - 1);
    else if (e.key === 'Enter') {
      closeComboList();
      pickItem(c, c.active);
    } else if (e.key === 'Escape') closeComboList();
    else {
      if (e.key === 'Tab') closeComboList();
      return;
    }
  } else if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
    const step = e.key === 'ArrowDown' ? 1 : -1;
    pickItem(c, c.index < 0 ? (step > 0 ? 0 : c.items.length - 1) : Math.max(0, Math.min(c.items.length - 1, c.index + step)));
  } else {
    return;
  }
  e.preventDefault();
  e.stopPropagation();
}

document.addEventListener('mousedown', (e) => {
  if (openCombo && !openCombo.el.contains(e.target) && !comboList.contains(e.target)) closeComboList();
});
