// The page: draws the window from the control table that the engine exports, wires every row of
// its event table, and carries out what the handlers do (memo lines, boxes, progress, written
// files). The engine runs in a worker (worker.js), so long runs leave the page responsive. The
// window is drawn at once from the tables that come with the page (tables.js, written by the
// engine when the site is built), while the engine starts; events wait for the engine.
//
// The window and the page speak the page's language (pageLanguage, index.html): the tables carry
// every caption and item in Japanese and in English, the page's own texts are written here in
// Japanese and shown through tr(), and every event tells the engine the language to run in.
'use strict';

const form1 = document.getElementById('form1');
const worker = window.engineWorker || startWorker();  // started by index.html
function startWorker() {
  const w = new Worker('worker.js');
  w.postMessage({ type: 'language', language: pageLanguage });
  return w;
}
const controls = new Map();   // name -> { row, el, input, index, ... }
let tables = null;
let engineReady = false;      // the engine has run the start-up actions and takes events

// ---- test hooks ----------------------------------------------------------------------------------

// What the browser tests and the benchmark read from the page: tables and start-up state as the
// engine gave them, times by the page's clock, the last text copied, the engine's memory. The page
// itself never reads them back.
const testHooks = {
  tables: null,
  startState: null,
  drawnAt: null,          // when the window was first on the screen, taking input
  readyAt: null,          // when the engine was ready too (events run at once from then)
  lastAnswerAt: null,     // when a box was last answered
  lastDoneAt: null,       // when the worker last finished an event
  memoDrawnAt: null,      // when a large memo last had every line drawn
  clipboard: null,
  engineMemory: 0,
  storageId: null,        // the name of this page's folder in the private storage
  startMarks: [],         // the steps of the page's start: [what, ms] by the page's clock
  countdownStartMs: null, // the start instant of the countdown's last run
  beepSchedules: [],      // each placing of a run's beeps: the clocks read together, the start times
  beepsPlaced: null,      // the latest placing, also when the output's clock moved (and by how much)
  beepsMuted: false,
  // True once the page is ready, no event is waiting or running and every written file is ready
  // for download.
  idle: () => engineReady && files.storageKnown && !inFlight && pending.length === 0 && asides === 0 &&
    fileOpsWaiting === 0 && boxQueue.length === 0 && memoView.drawing === 0,
};
window.rngcalcTestHooks = testHooks;
const mark = (what, at = performance.now()) => testHooks.startMarks.push([what, at]);
if (window.engineWorker) mark('worker started', window.engineWorker.startedAt);
mark('page script runs');

// ---- drawing the window from the control table ---------------------------------------------------

// A control's caption and items in a language: {caption, items}.
const rowTexts = (row, language = pageLanguage) => (language === 'en' ? row.en : row);

// Places a control: its geometry as one style attribute (set before any other style of the
// control), parsed once.
function place(el, row) {
  el.classList.add('ctl');
  el.setAttribute('style', `left:${row.left}px;top:${row.top}px;width:${row.width}px;height:${row.height}px`);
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
let laterRows = [];  // the rows not made yet, in the table's order
function build(t) {
  tables = t;
  testHooks.tables = t;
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
const drawnState = new Map();

// Makes the controls of `rows` (parents before children), names and wires them.
function makeControls(rows) {
  const made = rows.map(makeControl).filter((c) => c);
  for (const c of made) if (c.tabs && c.tabs.length) showTab(c, c.tabs[0]);
  nameInputs();
  wire(tables.events, made);
  for (const c of made) if (isInput(c)) drawnState.set(c.row.name, inputState(c));
}

// Makes the rest of the window, once.
function ensureBuilt() {
  if (!laterRows.length) return;
  const rows = laterRows;
  laterRows = [];
  makeControls(rows);
  restoreKept();
  makeCountdown();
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

// Every edit, combo and memo is named for a screen reader by the caption that stands for it in
// the window: a label just above it, or else the nearest label before it on its line with no
// other input between; one without such a label is named by its name in the table. A check box
// is named by its own caption.
function nameInputs() {
  const isField = (r) => r.kind === 'edit' || r.kind === 'combo' || r.kind === 'memo';
  const centre = (r) => r.top + r.height / 2;
  // The visible labels with a caption and the visible fields, by parent.
  const labels = new Map(), fields = new Map();
  const add = (map, row) => (map.get(row.parent) || map.set(row.parent, []).get(row.parent)).push(row);
  for (const r of tables.controls) {
    if (!r.visible) continue;
    if (r.kind === 'label' && rowTexts(r).caption.trim() !== '') add(labels, r);
    else if (isField(r)) add(fields, r);
  }
  for (const row of [...fields.values()].flat()) {
    const near = labels.get(row.parent) || [];
    const beside = fields.get(row.parent);
    const above = near.find((l) => l.top + l.height <= row.top + 2 && row.top - (l.top + l.height) <= 8 &&
      Math.abs(l.left - row.left) <= 12);
    const before = near.filter((l) => l.left < row.left && Math.abs(centre(l) - centre(row)) <= 8 &&
      !beside.some((f) => f !== row && f.left > l.left && f.left < row.left && Math.abs(centre(f) - centre(row)) <= 8))
      .sort((a, b) => b.left - a.left)[0];
    const label = above || before;
    const c = controls.get(row.name);
    if (c) c.input.setAttribute('aria-label', label ? rowTexts(label).caption : row.name);
  }
}

// ---- combos --------------------------------------------------------------------------------------

// A combo is an edit with a list of items, as in the window: typing edits its text, the button or
// Alt+Down (F4) opens the list, Up and Down pick the item before or after, and in the open list
// the arrows move, Enter picks and Escape closes.
const comboList = document.createElement('ul');
comboList.id = 'combo-list';
comboList.setAttribute('role', 'listbox');
comboList.hidden = true;
document.body.append(comboList);
let openCombo = null;

function buildCombo(c) {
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
  setComboIndex(c, row.itemIndex, row.itemIndex >= 0 ? c.items[row.itemIndex] : rowTexts(row).caption);
}

function setComboIndex(c, index, text) {
  c.index = index;
  if (text !== undefined) c.input.value = text;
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

function closeComboList() {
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

// ---- the run's controls, and what the page says beside the window ------------------------------

// The progress bar and the Stop button of long runs (the window's own, not the table's), the
// line that tells of written files and the button of the file list: one bar on the tab strip's
// line that stays in view wherever the page is scrolled.
const runBar = document.getElementById('run-bar');
const progressBox = document.getElementById('run-progress');
const progressBar = progressBox.querySelector('.bar');
const progressText = progressBox.querySelector('.text');
const stopButton = document.getElementById('run-stop');
const notice = document.getElementById('notice');
stopButton.addEventListener('click', () => worker.postMessage({ type: 'stop' }));

// The bar ends at the window's right and reaches at most to the tab strip, wherever the strip
// ends.
function placeRunBar() {
  const strip = form1.querySelector('.tab-strip');
  if (!strip) return;
  const right = strip.getBoundingClientRect().right - form1.getBoundingClientRect().left;
  runBar.style.maxWidth = Math.floor(tables.width - 8 - right - 12) + 'px';
}

function showProgress(done, total) {
  if (total <= 0) return;
  const permille = Math.floor(Math.min(done, total) * 1000 / total);
  progressBox.setAttribute('aria-valuenow', String(permille));
  progressBar.style.width = permille / 10 + '%';
  progressText.textContent = Math.floor(permille / 10) + '%';
}

// Says something beside the window: links to written files, then a text of tr() with its
// conversions filled from `values`. `about` names what it is about, so that it can be taken back
// once that is over.
let noticeAbout = null;
let noticeSaid = null;  // what the line says, to say it again in another language
function say(text, links = [], about = null, values = []) {
  noticeAbout = about;
  noticeSaid = { text, links, values };
  drawNotice();
  notice.hidden = false;
}
function drawNotice() {
  if (!noticeSaid) return;
  const { text, links, values } = noticeSaid;
  notice.replaceChildren();
  for (const entry of links) {
    if (notice.childNodes.length) notice.append(tr('、'));
    notice.append(files.link(entry));
    if (entry.stopped) notice.append(tr(kStoppedMark));
  }
  notice.append(formatText(tr(text), ...values));
}

// ---- events --------------------------------------------------------------------------------------

// Each row of the event table, with the page event that stands for it: a check box fires on every
// change of its state, an edit on every change of its text, a combo on a pick or an edit.
// Wires the controls `made` (the others are wired when they are made).
function wire(events, made) {
  const wired = new Set(made);
  for (const e of events) {
    const c = controls.get(e.control);
    if (!wired.has(c)) continue;
    const fire = () => {
      if (running && kUsableDuringRuns.has(e.control)) fireAside(e.control);
      else enqueue({ type: 'event', control: e.control, event: e.event, longRun: e.longRun });
    };
    if (c.row.kind === 'button') {
      c.el.addEventListener('click', fire);
    } else if (c.row.kind === 'check') {
      c.input.addEventListener('change', fire);
    } else if (c.row.kind === 'edit') {
      c.input.addEventListener('input', fire);
    } else if (c.row.kind === 'combo') {
      c.fire = fire;
    }
  }
  for (const c of made) {
    if (c.row.kind !== 'combo') continue;
    c.input.addEventListener('input', () => {
      // A typed text that equals an item selects that item; any other text selects none.
      if (openCombo === c) closeComboList();
      setComboIndex(c, c.items.indexOf(c.input.value));
      if (c.fire) c.fire();
    });
  }
}

// One input's state as the worker takes it.
function inputState(c) {
  const k = c.row.kind;
  if (k === 'check') return { checked: c.input.checked };
  if (k === 'combo') return { text: c.input.value, index: c.index };
  return { text: c.input.value };
}
const isInput = (c) => c.row.kind === 'edit' || c.row.kind === 'combo' || c.row.kind === 'check';
const sameState = (a, b) => a.checked === b.checked && a.text === b.text && a.index === b.index;

// What the engine holds of each input: the page sends only what differs from it, and hears back
// only what an event changed, so a long text in one field is not carried on every event.
const engineHolds = new Map();

function changedInputs() {
  const state = {};
  for (const c of controls.values()) {
    if (!isInput(c)) continue;
    const now = inputState(c);
    const held = engineHolds.get(c.row.name);
    if (held && sameState(held, now)) continue;
    state[c.row.name] = now;
    engineHolds.set(c.row.name, now);
  }
  return state;
}

// Shows what code wrote: the inputs whose value the event changed. Anything the user typed
// meanwhile elsewhere stays, and goes with the next event.
function applyState(changed) {
  for (const [name, v] of Object.entries(changed)) {
    engineHolds.set(name, v);
    showInput(controls.get(name), v);
  }
  saveKept();
}

// A combo with an item chosen holds that item's text in the engine's language, which may be
// another than the page's now (an event sent before a switch): the page shows the item in its own.
function showInput(c, v) {
  if (v.items) {  // a list that follows other settings, in the engine's language
    c.items = v.items;
    c.ownItems = true;
  }
  // A setting that does not apply (the engine says so) stays disabled.
  c.settingOff = v.enabled === false;
  c.input.disabled = c.settingOff;
  if (c.opener) c.opener.disabled = c.settingOff;
  if ('checked' in v) c.input.checked = v.checked;
  else if (c.row.kind === 'combo') setComboIndex(c, v.index, v.index >= 0 ? c.items[v.index] : v.text);
  else c.input.value = v.text;
}

// The state of every input after the start-up actions, once the engine has run them. A field
// changed on the page meanwhile (typed in, or put back from the kept fields) keeps what it
// shows, as if it had been changed after them, and goes to the engine with the next event.
// `language`: the one they ran in; a switch that came too late for them shows a start-up text
// still standing in the page's language.
function takeStartState(start, language) {
  for (const [name, v] of Object.entries(start)) {
    engineHolds.set(name, v);
    const c = controls.get(name);
    if (!sameState(inputState(c), drawnState.get(name))) continue;
    const startText = 'text' in v && language !== pageLanguage && v.text === rowTexts(c.row, language).caption;
    showInput(c, startText ? { ...v, text: rowTexts(c.row).caption } : v);
  }
}

const pending = [];
let inFlight = null;
let running = false;
let focusBeforeRun = null;

// The controls that stay usable during a long run, as in the window: the countdown's button. Its
// click runs in the worker beside the run (worker.js, runAside).
const kUsableDuringRuns = new Set(['TimerStart']);
let asides = 0;  // such clicks sent and not yet answered
function fireAside(control) {
  asides++;
  worker.postMessage({ type: 'aside', control, state: changedInputs(), countdownRunning: countdownRunning() });
}

function enqueue(message) {
  // The inputs are disabled during a long run; files dropped meanwhile wait for its end.
  if (running && !message.drop) return;
  pending.push(message);
  pump();
}

function pump() {
  if (!engineReady || inFlight || pending.length === 0) return;
  ensureBuilt();
  inFlight = pending.shift();
  inFlight.state = changedInputs();
  inFlight.countdownRunning = countdownRunning();
  inFlight.language = pageLanguage;
  if (inFlight.longRun) startRun();
  const transfer = (inFlight.drop || []).filter((f) => f.bytes).map((f) => f.bytes);
  worker.postMessage(inFlight, transfer);
}

function startRun() {
  running = true;
  focusBeforeRun = document.activeElement;
  showProgress(0, 1);
  progressBox.hidden = false;
  stopButton.hidden = false;
  stopButton.focus({ preventScroll: true });
  setInputsEnabled(false);
  document.body.dataset.running = '1';
}

function finishRun() {
  running = false;
  setInputsEnabled(true);
  progressBox.hidden = true;
  const stopHadFocus = document.activeElement === stopButton || document.activeElement === document.body;
  stopButton.hidden = true;
  if (stopHadFocus && focusBeforeRun && focusBeforeRun.isConnected) focusBeforeRun.focus({ preventScroll: true });
  focusBeforeRun = null;
  delete document.body.dataset.running;
}

function setInputsEnabled(enabled) {
  for (const c of controls.values()) {
    const k = c.row.kind;
    if (k === 'edit' || k === 'check') c.input.disabled = !enabled || !!c.settingOff;
    else if (k === 'combo') c.input.disabled = c.opener.disabled = !enabled || !!c.settingOff;
    else if (k === 'button') c.el.disabled = !enabled && !kUsableDuringRuns.has(c.row.name);
    else if (k === 'memo') c.input.readOnly = !enabled;
  }
  // A run goes on in the language it started in.
  languageChoice.disabled = !enabled;
  if (!enabled) closeComboList();
}

// ---- what the handlers do --------------------------------------------------------------------------

// A memo of up to kMemoAreaChars characters is its text area, as in the window. Past that a text
// area would lay out all of its text again on every append (seconds for the 15 MB of the largest
// calibration grid, with the page frozen), so the memo's text moves to a view of its own: the text
// is kept as the engine sent it, UTF-8 in pieces of whole lines, with the start of every line, and
// only the lines in view (and kMemoSpareLines on either side) are decoded and put in the page,
// each a row of kMemoLinePx; a sizer gives the scroll bars the whole text's extent. An append costs
// a search for its line ends and one drawing in the next frame, whatever the memo holds. The view
// is read-only; Ctrl+A selects its whole text, which a copy then takes, and a selection of lines in
// view copies as it reads. Clearing the memo brings the text area back.
const kMemoAreaChars = 1 << 16;
const kMemoLinePx = 14;       // the view's row height (style.css)
const kMemoSpareLines = 100;  // lines drawn beyond the view on either side, so a selection survives a scroll
const kMemoMaxPx = 8e6;       // the sizer's height at most (browsers cap an element's height)
const utf8Text = new TextDecoder();
const utf8Bytes = new TextEncoder();
// The lines of a large memo, in the pieces they came in.
class MemoLines {
  constructor() {
    this.pieces = [];    // {bytes, starts (of its lines, in bytes), first (its first line's number)}
    this.count = 0;
    this.longest = -1;   // the most bytes of a line so far
  }
  // Adds `bytes`, lines joined by '\n'. Returns the text of its longest line when that is longer
  // (in bytes) than every line before, else null.
  add(bytes) {
    const starts = [0];
    let longest = -1, longestLine = 0;
    for (let at = bytes.indexOf(10); ; at = bytes.indexOf(10, at + 1)) {
      const end = at < 0 ? bytes.length : at;
      if (end - starts[starts.length - 1] > longest) {
        longest = end - starts[starts.length - 1];
        longestLine = starts.length - 1;
      }
      if (at < 0) break;
      starts.push(at + 1);
    }
    const piece = { bytes, starts, first: this.count };
    this.pieces.push(piece);
    this.count += starts.length;
    if (longest <= this.longest) return null;
    this.longest = longest;
    return this.lineOf(piece, longestLine);
  }
  lineOf({ bytes, starts }, i) {
    return utf8Text.decode(bytes.subarray(starts[i], i + 1 < starts.length ? starts[i + 1] - 1 : bytes.length));
  }
  // Lines [from, to) as texts.
  slice(from, to) {
    const out = [];
    let lo = 0, hi = this.pieces.length - 1;
    while (lo < hi) {  // the last piece whose first line is at most `from`
      const mid = (lo + hi + 1) >> 1;
      if (this.pieces[mid].first <= from) lo = mid;
      else hi = mid - 1;
    }
    for (let p = lo, line = from; line < to && p < this.pieces.length; p++) {
      const piece = this.pieces[p];
      for (let i = line - piece.first; i < piece.starts.length && line < to; i++, line++) out.push(this.lineOf(piece, i));
    }
    return out;
  }
  text() { return this.pieces.map((p) => utf8Text.decode(p.bytes)).join('\n'); }
}
const memoView = {
  // `pieces`: UTF-8 bytes, each lines joined by '\n'.
  append(c, pieces) {
    if (!c.view) {
      const area = c.input;
      let bytes = 0;
      for (const piece of pieces) bytes += piece.length;
      // A character takes at most 3 bytes of UTF-8 (4 for two UTF-16 units): more than
      // 3 * kMemoAreaChars bytes are surely too many for the text area.
      const texts = bytes > 3 * kMemoAreaChars ? null
        : pieces.map((p) => utf8Text.decode(p));
      let chars = area.value.length;
      if (texts) for (const text of texts) chars += text.length + 1;
      if (texts && chars <= kMemoAreaChars) {
        area.value = (area.value === '' ? '' : area.value + '\n') + texts.join('\n');
        area.scrollTop = area.scrollHeight;
        return;
      }
      this.open(c);
    }
    for (const piece of pieces) this.add(c, piece);
    c.sizer.style.height = `${Math.min(c.lines.count * kMemoLinePx, kMemoMaxPx)}px`;
    this.redraw(c);
  },
  // Adds whole lines; the sizer is as wide as the widest line measured so far.
  add(c, bytes) {
    const longest = c.lines.add(bytes);
    if (longest !== null) this.widen(c, Math.ceil(c.ruler.measureText(longest).width));
  },
  widen(c, width) {
    if (width <= c.width) return;
    c.width = width;
    c.sizer.style.width = `${width}px`;
  },
  drawing: 0,  // memos waiting for their next drawing
  // Draws the memo in the next frame (once, however many appends and scrolls come before it).
  redraw(c) {
    if (c.drawing) return;
    this.drawing++;
    c.drawing = requestAnimationFrame(() => {
      c.drawing = null;
      this.drawing--;
      if (c.view) this.draw(c);
    });
  },
  // Puts the lines around the view in the page, the last ones while the view follows the end (as
  // it does until the user scrolls away from it). Past kMemoMaxPx the scroll position maps to a
  // line by its share of the whole.
  draw(c) {
    const view = c.view;
    if (c.follow) {
      view.scrollTop = view.scrollHeight;
      c.scrolledTo = view.scrollTop;
    }
    const count = c.lines.count;
    const inView = Math.ceil(view.clientHeight / kMemoLinePx) + 1;
    const exact = count * kMemoLinePx <= kMemoMaxPx;
    const range = Math.max(1, view.scrollHeight - view.clientHeight);
    const top = exact ? Math.floor(view.scrollTop / kMemoLinePx)
      : Math.round(Math.min(1, view.scrollTop / range) * Math.max(0, count - inView + 1));
    // Drawn lines that still cover the view with some spare stay as they are (and so does a
    // selection among them).
    if (c.drawn && c.drawn.count === count && c.drawn.from <= Math.max(0, top - kMemoSpareLines / 2)
        && c.drawn.to >= Math.min(count, top + inView + kMemoSpareLines / 2) && exact) return;
    const from = Math.max(0, top - kMemoSpareLines);
    const to = Math.min(count, top + inView + kMemoSpareLines);
    const rows = c.lines.slice(from, to).map((line) => {
      const row = document.createElement('div');
      row.textContent = line;
      return row;
    });
    c.shown.replaceChildren(...rows);
    c.shown.style.top = `${exact ? from * kMemoLinePx : view.scrollTop - (top - from) * kMemoLinePx}px`;
    c.drawn = { from, to, count };
    // A line wider than those measured (a narrow line of many bytes was measured instead) widens
    // the sizer once it is drawn, read when the page is idle and its layout done.
    if (!c.widening) {
      c.widening = requestIdleCallback(() => {
        c.widening = null;
        if (c.view) this.widen(c, c.shown.scrollWidth);
      });
    }
    testHooks.memoDrawnAt = performance.now();
  },
  // Moves the memo's text from its text area into a view of its own.
  open(c) {
    const area = c.input;
    const view = document.createElement('div');
    view.className = 'memo-view ctl';
    view.style.cssText = area.style.cssText;
    view.dataset.memo = c.row.name;
    view.tabIndex = 0;
    view.setAttribute('role', 'textbox');
    view.setAttribute('aria-multiline', 'true');
    view.setAttribute('aria-readonly', 'true');
    view.setAttribute('aria-label', area.getAttribute('aria-label') || c.row.name);
    c.sizer = document.createElement('div');
    c.sizer.className = 'memo-sizer';
    c.shown = document.createElement('div');
    c.shown.className = 'memo-lines';
    view.append(c.sizer, c.shown);
    c.view = view;
    c.lines = new MemoLines();
    c.width = 0;
    c.drawn = null;
    c.allSelected = false;
    c.ruler = document.createElement('canvas').getContext('2d');
    area.after(view);
    c.ruler.font = getComputedStyle(c.shown).font;
    c.follow = true;
    view.addEventListener('scroll', () => {
      // The view's own move to the end keeps it following; the user's scroll follows only to the end.
      if (view.scrollTop !== c.scrolledTo) c.follow = view.scrollTop + view.clientHeight >= view.scrollHeight - kMemoLinePx;
      this.redraw(c);
    });
    view.addEventListener('keydown', (e) => {
      if ((e.ctrlKey || e.metaKey) && e.key === 'a') {
        e.preventDefault();
        this.selectAll(c);
      }
    });
    view.addEventListener('pointerdown', () => { c.allSelected = false; });
    view.addEventListener('copy', (e) => {
      if (!c.allSelected) return;
      e.preventDefault();
      e.clipboardData.setData('text/plain', c.lines.text());
    });
    const old = area.value;
    area.value = '';
    area.hidden = true;
    if (old !== '') this.add(c, utf8Bytes.encode(old));
  },
  // The whole text selected: what is drawn shows it, a copy takes all of it.
  selectAll(c) {
    c.allSelected = true;
    getSelection().selectAllChildren(c.shown);
  },
  clear(c) {
    if (c.view) {
      if (c.drawing) {
        cancelAnimationFrame(c.drawing);
        c.drawing = null;
        this.drawing--;
      }
      if (c.widening) cancelIdleCallback(c.widening);
      c.widening = null;
      c.view.remove();
      c.view = c.lines = c.sizer = c.shown = c.drawn = c.ruler = null;
      c.input.hidden = false;
    }
    c.input.value = '';
  },
  text: (c) => (c.view ? c.lines.text() : c.input.value),
};
testHooks.memoText = (name) => memoView.text(controls.get(name));

function runOps(ops) {
  const appended = new Map();  // memo -> lines waiting to be shown, in order
  const showAppended = () => {
    for (const [memo, lines] of appended) memoView.append(controls.get(memo), lines);
    appended.clear();
  };
  for (const op of ops) {
    switch (op[0]) {
      case 'append': {
        const lines = appended.get(op[1]);
        if (!lines) appended.set(op[1], op[2]);
        else for (const line of op[2]) lines.push(line);
        break;
      }
      case 'clear':
        showAppended();
        memoView.clear(controls.get(op[1]));
        break;
      case 'copy':
        showAppended();
        copyMemo(controls.get(op[1]));
        break;
      case 'progress': showProgress(op[1], op[2]); break;
      case 'open': {
        // The file may still be on its way to the storage: the panel waits for it to be complete.
        fileOpsWaiting++;
        viewFile(op[1]).catch((error) => console.error(error)).finally(() => { fileOpsWaiting--; });
        break;
      }
      case 'create': files.create(op[1]); break;
      case 'data': files.write(op[1], op[2]); break;
      case 'size': files.grow(op[1], op[2]); break;
      case 'close': fileOp(() => files.close(op[1], op[2], op[3])); break;
      case 'countdown': if (countdown) countdown.take(op[1]); break;
    }
  }
  showAppended();
}

function copyMemo(c) {
  if (c.view) memoView.selectAll(c);
  else c.input.select();
  const text = memoView.text(c);
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(text).catch(() => document.execCommand('copy'));
  } else {
    document.execCommand('copy');
  }
  testHooks.clipboard = text;
}

// The three boxes, modal, with the window's texts and buttons.
const boxQueue = [];
function showBox(id, kind, message) {
  boxQueue.push({ id, kind, message });
  if (boxQueue.length === 1) openNextBox();
}
function openNextBox() {
  const { id, kind, message } = boxQueue[0];
  const dialog = document.getElementById('box');
  dialog.dataset.kind = kind;
  dialog.querySelector('.box-text').textContent = message;
  const icon = dialog.querySelector('.box-icon');
  icon.className = 'box-icon ' + kind;
  icon.textContent = kind === 'error' ? '✕' : kind === 'confirm' ? '?' : '';
  dialog.setAttribute('aria-label', tr(kind === 'confirm' ? '確認' : kind === 'error' ? 'エラー' : '情報'));
  const buttons = dialog.querySelector('.box-buttons');
  buttons.replaceChildren();
  const answer = (ok) => {
    dialog.close();
    boxQueue.shift();
    worker.postMessage({ type: 'box-answer', id, ok });
    testHooks.lastAnswerAt = performance.now();
    if (boxQueue.length) openNextBox();
  };
  const add = (text, ok) => {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = text;
    b.addEventListener('click', () => answer(ok));
    buttons.append(b);
    return b;
  };
  const ok = add('OK', true);
  if (kind === 'confirm') add(tr('キャンセル'), false);
  // Escape answers with the box's escape button: キャンセル for a confirmation, OK otherwise.
  dialog.oncancel = (e) => {
    e.preventDefault();
    answer(kind !== 'confirm');
  };
  dialog.showModal();
  ok.focus();
}

// ---- written files -----------------------------------------------------------------------------------

// The worker writes every file into this page's own folder of the browser's private storage for
// the site (the origin private file system) as the engine writes it, so a file of hundreds of
// megabytes never sits in the page's memory; its download link reads it from there. A browser
// without that storage sends the bytes here, and the page keeps them in memory.
let fileChain = Promise.resolve();
let fileOpsWaiting = 0;
function fileOp(step) {
  fileOpsWaiting++;
  fileChain = fileChain.then(step).catch((error) => console.error(error)).finally(() => { fileOpsWaiting--; });
}

const kStoppedMark = '（中断）';
const filesToggle = document.getElementById('files-toggle');
const filesPanel = document.getElementById('files');
function showFileList(open) {
  filesPanel.classList.toggle('open', open);
  filesToggle.setAttribute('aria-expanded', String(open));
}
filesToggle.addEventListener('click', () => showFileList(!filesPanel.classList.contains('open')));
// Where the list opens over the window, Escape or a click elsewhere closes it.
filesPanel.addEventListener('keydown', (e) => {
  if (e.key !== 'Escape' || !filesPanel.classList.contains('open')) return;
  showFileList(false);
  filesToggle.focus();
});
document.addEventListener('mousedown', (e) => {
  if (filesPanel.classList.contains('open') && !filesPanel.contains(e.target) && !filesToggle.contains(e.target)) {
    showFileList(false);
  }
});

const files = {
  entries: new Map(),
  storageId: null,
  folder: null,
  storageKnown: false,
  setStorage(id) {
    this.storageKnown = true;
    this.storageId = id;
    this.drawTexts();
  },
  // The list's texts in the page's language.
  drawTexts() {
    document.getElementById('storage-note').textContent = !this.storageKnown || this.storageId ? '' :
      tr('このブラウザではファイルをページのメモリに保持します（大きなファイルには向きません）。');
    filesToggle.textContent = formatText(tr('書き出したファイル（%d）'), this.entries.size);
    for (const entry of this.entries.values()) this.show(entry);
  },
  create(name) {
    let entry = this.entries.get(name);
    if (entry && entry.url) URL.revokeObjectURL(entry.url);
    if (!entry) {
      entry = { name, li: document.createElement('li') };
      entry.li.dataset.file = name;
      this.entries.set(name, entry);
      document.getElementById('file-list').append(entry.li);
      document.getElementById('files-empty').hidden = true;
      filesToggle.textContent = formatText(tr('書き出したファイル（%d）'), this.entries.size);
    }
    Object.assign(entry, { size: 0, done: false, stopped: false, downloaded: false, url: null, file: null,
      parts: this.storageId ? null : [] });
    entry.closed = new Promise((resolve) => { entry.markClosed = resolve; });
    this.show(entry);
  },
  write(name, bytes) {
    const entry = this.entries.get(name);
    entry.parts.push(bytes);
    this.grow(name, entry.size + bytes.byteLength);
  },
  grow(name, size) {
    const entry = this.entries.get(name);
    entry.size = size;
    entry.sizeText.textContent = this.sizeText(entry);
    entry.li.dataset.size = String(size);
  },
  // `stored` names the file in this page's folder that holds it.
  async close(name, size, stored) {
    const entry = this.entries.get(name);
    if (this.storageId) {
      if (!this.folder) {
        const root = await navigator.storage.getDirectory();
        this.folder = await (await root.getDirectoryHandle('rngcalc-pages')).getDirectoryHandle(this.storageId);
      }
      entry.file = await (await this.folder.getFileHandle(stored)).getFile();
    } else {
      entry.file = new Blob(entry.parts);
      entry.parts = null;
    }
    entry.size = entry.file.size;
    if (entry.size !== size) console.error(`${name}: ${entry.size} bytes stored of ${size} written`);
    entry.done = true;
    entry.url = URL.createObjectURL(entry.file);
    this.show(entry);
    this.closedThisEvent.push(entry);
    entry.markClosed();
  },
  closedThisEvent: [],
  sizeText: (entry) => entry.size.toLocaleString('en-US') + tr(' バイト') +
    (!entry.done ? tr('（書き込み中）') : entry.stopped ? tr(kStoppedMark) : ''),
  // A file of a run that was stopped holds only what was written up to the stop.
  markStopped(entry) {
    entry.stopped = true;
    this.show(entry);
  },
  // A download link of a written file; following one counts the file as kept.
  link(entry) {
    const a = document.createElement('a');
    a.href = entry.url;
    a.download = entry.name;
    a.textContent = entry.name;
    a.addEventListener('click', () => { entry.downloaded = true; });
    return a;
  },
  show(entry) {
    entry.sizeText = document.createElement('span');
    entry.sizeText.className = 'size';
    entry.sizeText.textContent = this.sizeText(entry);
    entry.li.replaceChildren(entry.done ? this.link(entry) : document.createTextNode(entry.name), entry.sizeText);
    entry.li.dataset.done = entry.done ? '1' : '0';
    entry.li.dataset.size = String(entry.size);
  },
  // Whether leaving the page would lose a file: one being written or not downloaded yet.
  unsaved() {
    return [...this.entries.values()].some((e) => !e.done || !e.downloaded);
  },
};

// Leaving or reloading the page during a run or a countdown, or with a written file not yet
// downloaded, asks first (the browser's own prompt): the files live only as long as the page, and
// a countdown cannot be taken up again.
window.addEventListener('beforeunload', (e) => {
  if (!running && !files.unsaved() && !countdownRunning()) return;
  e.preventDefault();
  e.returnValue = '';
});

// "Opens" a written file as the desktop would: its text, decoded from code page 932, in a panel
// that stays put on the screen (the page does not scroll to it); Escape or 閉じる closes it.
const kViewBytes = 4 << 20;
const viewer = document.getElementById('viewer');
let focusBeforeViewer = null;
function closeViewer() {
  viewer.close();
  if (focusBeforeViewer && focusBeforeViewer.isConnected) focusBeforeViewer.focus({ preventScroll: true });
  focusBeforeViewer = null;
}
viewer.querySelector('.viewer-close').addEventListener('click', closeViewer);
viewer.addEventListener('keydown', (e) => {
  if (e.key !== 'Escape') return;
  e.preventDefault();
  closeViewer();
});
async function viewFile(name) {
  const entry = files.entries.get(name);
  if (!entry) return;
  await entry.closed;
  const bytes = await entry.file.slice(0, kViewBytes).arrayBuffer();
  let text = new TextDecoder('shift_jis').decode(bytes);
  if (entry.file.size > kViewBytes) {
    text += '\n' + formatText(tr('…（先頭の %s バイトのみ表示。全体はダウンロードしてください）'), kViewBytes.toLocaleString('en-US'));
  }
  viewer.querySelector('.viewer-name').textContent = name;
  viewer.querySelector('.viewer-text').textContent = text;
  if (!viewer.open) {
    // Closing it gives the focus back: to the button of the run that opened it, or to where it was.
    focusBeforeViewer = running ? focusBeforeRun : document.activeElement;
    viewer.show();
  }
  viewer.querySelector('.viewer-close').focus({ preventScroll: true });
}

// ---- files dropped on the page ---------------------------------------------------------------------

const kRecordBytes = 135;
document.addEventListener('dragover', (e) => {
  e.preventDefault();
  document.body.classList.add('dragging');
});
document.addEventListener('dragleave', (e) => {
  if (!e.relatedTarget) document.body.classList.remove('dragging');
});
document.addEventListener('drop', async (e) => {
  e.preventDefault();
  document.body.classList.remove('dragging');
  const items = [...(e.dataTransfer.items || [])];
  const dropped = [...e.dataTransfer.files];
  if (!engineReady) {
    say('読み込みが終わってから、もう一度ファイルを放り込んでください。');
    return;
  }
  // Only the first bytes of each file are read, as the desktop reads them; a folder or a file the
  // browser cannot read reaches the handler as a path it cannot open.
  const entries = await Promise.all(dropped.map(async (file, i) => {
    const entry = items[i] && items[i].webkitGetAsEntry ? items[i].webkitGetAsEntry() : null;
    if (entry && entry.isDirectory) return { name: file.name, bytes: null };
    try {
      return { name: file.name, bytes: await file.slice(0, kRecordBytes).arrayBuffer() };
    } catch {
      return { name: file.name, bytes: null };
    }
  }));
  if (!entries.length) return;
  const message = { type: 'event', drop: entries, longRun: false };
  if (running) say('実行中です。放り込まれたファイル（%d 個）は、終わってからチェックします。', [], message, [entries.length]);
  enqueue(message);
});

// ---- the timer tab: its countdown, and its fields kept between loads ----------------------------

// The countdown runs here (countdown.js); the engine's handlers start it, give it new phases and
// stop it through their ops, and hear with every event whether it still runs.
let countdown = null;
const countdownRunning = () => (countdown ? countdown.running() : false);

function makeCountdown() {
  const start = controls.get('TimerStart');
  if (!start) return;
  const caption = (name) => (text) => { controls.get(name).caption.textContent = text; };
  countdown = new PageCountdown({
    time: caption('TimerDisplay'),
    phase: caption('TimerPhase'),
    upcoming: caption('TimerUpcoming'),
    note: caption('TimerAudioNote'),
    button: (isRunning) => { start.caption.textContent = isRunning ? tr('ストップ') : rowTexts(start.row).caption; },
  }, testHooks);
  // The audio context may start only in the user's gesture: in the click itself, before the engine
  // has decided anything.
  start.el.addEventListener('click', () => countdown.prepareAudio());
  // Muting takes effect at once, also on the beeps of a run under way.
  const sound = controls.get('TimerSound');
  if (sound) sound.input.addEventListener('change', () => countdown.setMuted(!sound.input.checked));
}

// Leaving the page stops it.
window.addEventListener('pagehide', () => { if (countdown) countdown.stop(); });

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
function keptControls() {
  ensureBuilt();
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
    // no storage for this page: the field is not kept
  }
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

function restoreKept() {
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
function saveKept() {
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

// ---- the language ------------------------------------------------------------------------------------

// The choice beside the tab strip: it applies at once to the window and the page's texts, keeps
// what is typed and each combo's item, and is kept in this browser (a ?lang= in the address
// follows it, so a reload shows what was chosen). The engine takes it with the next event.
const languageChoice = document.getElementById('language');
languageChoice.value = pageLanguage;
languageChoice.addEventListener('change', () => {
  try {
    localStorage.setItem(kLanguageKey, languageChoice.value);
  } catch {
    // no storage for this page: the choice lasts as long as the page
  }
  const address = new URL(location.href);
  if (address.searchParams.has('lang')) {
    address.searchParams.set('lang', languageChoice.value);
    history.replaceState(history.state, '', address);
  }
  switchLanguage(languageChoice.value);
});

// The texts of the page's markup, by their Japanese as written there: [data-tr] elements' text,
// [data-tr-label] elements' aria-label.
const markupTexts = [
  ...[...document.querySelectorAll('[data-tr]')].map((el) => [el.textContent, (t) => { el.textContent = t; }]),
  ...[...document.querySelectorAll('[data-tr-label]')].map((el) =>
    [el.getAttribute('aria-label'), (t) => el.setAttribute('aria-label', t)]),
  [form1.dataset.loading, (t) => { form1.dataset.loading = t; }],
];

// The page's own texts in the page's language.
function drawPageTexts() {
  for (const [japanese, show] of markupTexts) show(tr(japanese));
  for (const c of controls.values()) if (c.opener) c.opener.setAttribute('aria-label', tr('項目の一覧'));
  files.drawTexts();
  drawNotice();
}

function switchLanguage(language) {
  if (language === pageLanguage) return;
  ensureBuilt();
  const before = pageLanguage;
  // The timer tab's kept fields as they are stored: a combo's item shown in the other language is
  // the same value, not a change to write.
  const stored = keptControls().filter((c) => keptKnown.get(c.row.name) === keptEntry(c));
  // Before the engine is ready: the start-up actions run in the language chosen, and the fields
  // left alone take what they write.
  const untouched = engineReady ? [] :
    [...controls.values()].filter((c) => isInput(c) && sameState(inputState(c), drawnState.get(c.row.name)));
  if (!engineReady) worker.postMessage({ type: 'language', language });
  pageLanguage = language;
  document.documentElement.lang = language;
  closeComboList();
  for (const c of controls.values()) {
    const was = rowTexts(c.row, before);
    const now = rowTexts(c.row);
    switch (c.row.kind) {
      case 'tab': c.tabButton.textContent = now.caption; break;
      case 'group':
        c.caption.textContent = now.caption;
        c.el.setAttribute('aria-label', now.caption || c.row.name);
        break;
      // A label another part of the page writes (the countdown's) keeps what it shows.
      case 'label':
      case 'display':
        if (c.caption.textContent === was.caption) c.caption.textContent = now.caption;
        break;
      case 'check':
      case 'button': c.caption.textContent = now.caption; break;
      // What is typed stays; a start-up text still shown changes language.
      case 'edit':
      case 'memo':
        if (!c.view && c.input.value === was.caption) c.input.value = now.caption;
        break;
      case 'combo':
        if (c.ownItems) break;  // the engine's list: it comes again in the new language with the next change
        c.items = now.items;
        if (c.index >= 0) c.input.value = c.items[c.index];
        else if (c.input.value === was.caption) c.input.value = now.caption;
        break;
    }
  }
  nameInputs();
  for (const c of controls.values()) if (c.view) c.view.setAttribute('aria-label', c.input.getAttribute('aria-label'));
  drawPageTexts();
  if (countdown) countdown.redraw();
  for (const c of stored) keptKnown.set(c.row.name, keptEntry(c));
  for (const c of untouched) drawnState.set(c.row.name, inputState(c));
  // The lists the engine fills (they follow other settings) come again in the new language: the
  // change of one of them, as the user would make it, has the engine fill them anew.
  const followed = engineReady && [...controls.values()].find((c) => c.ownItems && c.fire);
  if (followed) followed.fire();
}

// ---- the start, and the worker ---------------------------------------------------------------------

// The window as the control table draws it, before the start-up actions, and the inputs' states
// then.
build(window.rngcalcTables);
drawPageTexts();
const builtAt = performance.now();
mark('form built');
// The window is on the screen once the frame after its building is painted: a message posted in
// that frame's animation callback arrives after its paint. The instant is the browser's first
// paint with content when that came after the building (the window is what it painted), else the
// message's. The other tabs are made right after.
requestAnimationFrame(() => {
  const painted = new MessageChannel();
  painted.port1.onmessage = () => {
    const first = performance.getEntriesByName('first-contentful-paint')[0];
    testHooks.drawnAt = first && first.startTime >= builtAt ? first.startTime : performance.now();
    mark('form drawn', testHooks.drawnAt);
    setTimeout(ensureBuilt);
  };
  painted.port2.postMessage(0);
});

worker.onmessage = (e) => {
  const m = e.data;
  if (m.type === 'storage') {
    files.setStorage(m.storageId);
    testHooks.storageId = m.storageId;
  } else if (m.type === 'ready') {
    ensureBuilt();
    for (const [what, at] of m.marks) mark(what, at - performance.timeOrigin);
    mark('engine ready, page told');
    takeStartState(m.state, m.language);
    testHooks.startState = m.state;
    engineReady = true;
    form1.classList.remove('loading');
    form1.removeAttribute('aria-busy');
    document.body.dataset.ready = '1';
    testHooks.readyAt = performance.now();
    mark('usable');
    pump();
  } else if (m.type === 'aside-done') {
    asides--;
    applyState(m.state);
  } else if (m.type === 'ops') {
    runOps(m.ops);
  } else if (m.type === 'box') {
    showBox(m.id, m.kind, m.message);
  } else if (m.type === 'done') {
    const sent = inFlight;
    inFlight = null;
    testHooks.lastDoneAt = performance.now();
    applyState(m.state);
    testHooks.engineMemory = m.memoryBytes;
    if (sent.longRun) finishRun();
    if (noticeAbout === sent) {
      notice.hidden = true;
      noticeAbout = null;
    }
    // Once its files are whole, the event's written files are named beside the window, those of
    // a stopped run marked so.
    fileOp(() => {
      const done = files.closedThisEvent.splice(0);
      if (m.stopped) for (const entry of done) files.markStopped(entry);
      if (done.length) say(' を書き出しました', done);
    });
    pump();
  } else if (m.type === 'fault') {
    console.error(m.message);
    document.body.dataset.fault = m.message;
  }
};
for (const e of worker.early || []) worker.onmessage(e);
worker.early = null;
worker.onerror = (e) => {
  document.body.dataset.fault = e.message || 'the engine could not start';
};
