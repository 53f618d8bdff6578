import { controls, isInput, setComboIndex } from './controls.js';
import { say } from './files.js';
import { pageLanguage, rowTexts } from './texts.js';

// The fields of the timer tab (every edit, combo and check box on it) stay in the browser's local
// storage, so a player's calibration survives a reload; they are put back after the start-up
// actions. The other tabs start from their start-up texts every time.
//
// Each field is its own entry, and keeps its latest change wherever it was made: a page writes a
// field when it changes there (typed, or written by a tool), never the fields it left alone, so a
// page that writes last does not put back what another page changed meanwhile. A field another
// page changed comes with the storage event and is taken, unless the user is editing it here (it
// has the focus): then it is taken once the focus leaves it, if the user has not changed it
// meanwhile (that is the latest change then).
const kKeptTab = 'timer';
const kKeptPrefix = 'rngcalc-kept-' + kKeptTab + '/';
// Where earlier versions of the page kept the whole tab, in one entry: carried over once.
const kKeptWholeKey = 'rngcalc-kept-' + kKeptTab;

function tabOf(row) {
  let r = row;
  while (r && r.kind !== 'tab') r = r.parent ? controls.get(r.parent).row : null;
  return r ? r.name : '';
}
let keptFields = null;  // the controls kept, once the form is drawn
let keptRestored = false;  // nothing is saved before the saved values are back
const keptKnown = new Map();  // name -> the entry as this page last wrote it or took it
// Asked for once the whole window is made: restoreKept runs then, and everything else here waits
// for it (keptRestored), or for the window made (switching the language).
function keptControls() {
  if (!keptFields) keptFields = [...controls.values()].filter((c) => isInput(c) && tabOf(c.row) === kKeptTab);
  return keptFields;
}

const keptEntry = (c) => JSON.stringify(c.row.kind === 'check' ? c.input.checked : c.input.value);
function readKept(name) {
  try {
    return localStorage.getItem(kKeptPrefix + name);
  } catch {
    return null;  // storage refused: the field stays as it is
  }
}
function writeKept(name, entry) {
  keptKnown.set(name, entry);
  try {
    localStorage.setItem(kKeptPrefix + name, entry);
  } catch {
    sayCannotKeep();  // no storage for this page, or none left: the field is not kept
  }
}

// Storage that refuses a write is said once, beside the window; the page goes on keeping nothing.
let saidCannotKeep = false;
export function sayCannotKeep() {
  if (saidCannotKeep) return;
  saidCannotKeep = true;
  say('このブラウザの保存領域に書き込めません。timerタブの値と言語の選択は保存されません');
}

// Shows a stored entry in its field; false (and nothing shown) when it is no value of the field.
function showKept(c, entry) {
  let v;
  try {
    v = JSON.parse(entry);
  } catch {
    return false;
  }
  if (c.row.kind === 'check') {
    if (typeof v !== 'boolean') return false;
    c.input.checked = v;
  } else {
    if (typeof v !== 'string') return false;
    if (c.row.kind === 'combo') {
      // Kept as the item's text in the language the page had then: the same item shows in the
      // page's language now.
      const index = [pageLanguage, 'ja', 'en'].map((l) => rowTexts(c.row, l).items.indexOf(v)).find((i) => i >= 0) ?? -1;
      setComboIndex(c, index, index >= 0 ? c.items[index] : v);
    }
    else c.input.value = v;
  }
  return true;
}

export function restoreKept() {
  let whole = null;
  try {
    whole = JSON.parse(localStorage.getItem(kKeptWholeKey));
    localStorage.removeItem(kKeptWholeKey);
  } catch {
    // storage refused or unreadable: nothing to carry over
  }
  keptRestored = true;
  for (const c of keptControls()) {
    const name = c.row.name;
    let entry = readKept(name);
    if (entry === null && whole && typeof whole === 'object' && name in whole) {
      entry = JSON.stringify(whole[name]);
      if (showKept(c, entry)) writeKept(name, entry);
    } else if (entry !== null) {
      showKept(c, entry);
    }
    keptKnown.set(name, keptEntry(c));
  }
}

// Writes the fields changed on this page since they were last written or taken.
export function saveKept() {
  if (!keptRestored) return;
  for (const c of keptControls()) {
    const entry = keptEntry(c);
    if (keptKnown.get(c.row.name) !== entry) writeKept(c.row.name, entry);
  }
}
// What the user types or ticks anywhere (code's writes are saved as they are shown, in applyState).
document.addEventListener('input', saveKept);
document.addEventListener('change', saveKept);

// Takes a field's entry that another page wrote, unless the user is editing the field. It is shown
// as a change of the field: its event fires, as when the user makes it.
function takeKept(c) {
  const name = c.row.name;
  const entry = readKept(name);
  if (entry === null || entry === keptKnown.get(name)) return;
  if (document.activeElement === c.input && document.hasFocus()) return;
  if (!showKept(c, entry)) return;
  keptKnown.set(name, entry);
  c.input.dispatchEvent(new Event(c.row.kind === 'check' ? 'change' : 'input', { bubbles: true }));
}
const keptControlOf = (name) => keptControls().find((c) => c.row.name === name);
window.addEventListener('storage', (e) => {
  if (!keptRestored || e.storageArea !== localStorage || !e.key || !e.key.startsWith(kKeptPrefix)) return;
  const c = keptControlOf(e.key.slice(kKeptPrefix.length));
  if (c) takeKept(c);
});
// A field left alone while another page changed it takes the change as the focus leaves it.
document.addEventListener('focusout', (e) => {
  if (!keptRestored) return;
  const c = keptControls().find((k) => k.input === e.target);
  if (c) setTimeout(() => takeKept(c));
});

// Switching the language shows a combo's item in the other language: for a field as it is stored,
// the same value, not a change to write. Called before the switch; what it returns, after it.
export function keepAcrossSwitch() {
  const stored = keptControls().filter((c) => keptKnown.get(c.row.name) === keptEntry(c));
  return () => { for (const c of stored) keptKnown.set(c.row.name, keptEntry(c)); };
}
