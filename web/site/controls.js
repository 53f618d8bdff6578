// The window's controls as the page made them, and what every part of the page shares: the
// engine's worker that index.html started, the hooks the browser tests read, the steps of the start.
//
// A control is { row, el, input, index, ... }: its row of the control table, its element, the
// element that holds its value (an edit's, a combo's or a check box's input, a memo's text area),
// a combo's chosen item, and what each part of the page keeps on it.
const start = window.rngcalcStart;  // index.html

export const form1 = document.getElementById('form1');
export const worker = start.worker;
export const earlyMessages = start.early;  // what the worker said before the page listened (engine.js)
export const controls = new Map();  // name -> control

// What the browser tests and the benchmark read from the page: tables and start-up state as the
// engine gave them, times by the page's clock, the last text copied, the engine's memory. The page
// itself never reads them back.
export const testHooks = {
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
  dropsTaken: 0,          // drops whose files were read and handed on (or found to hold none)
  beepsPlaced: null,      // the latest placing, also when the output's clock moved (and by how much)
  beepsMuted: false,
  wakeLock: null,         // the screen's wake lock the countdown last held (awake.js)
  // True once the page is ready, no event is waiting or running and every written file is ready
  // for download (app.js).
  idle: () => false,
};
window.rngcalcTestHooks = testHooks;
export const mark = (what, at = performance.now()) => testHooks.startMarks.push([what, at]);
mark('worker started', start.startedAt);
mark('page script runs');

// ---- the inputs' states ----------------------------------------------------------------------------

export const isInput = (c) => c.row.kind === 'edit' || c.row.kind === 'combo' || c.row.kind === 'check';

// One input's state as the worker takes it.
export function inputState(c) {
  const k = c.row.kind;
  if (k === 'check') return { checked: c.input.checked };
  if (k === 'combo') return { text: c.input.value, index: c.index };
  return { text: c.input.value };
}
export const sameState = (a, b) => a.checked === b.checked && a.text === b.text && a.index === b.index;

// A combo's chosen item (-1: none), and the text it shows when given.
export function setComboIndex(c, index, text) {
  c.index = index;
  if (text !== undefined) c.input.value = text;
}

// Shows a state the engine holds. A combo with an item chosen holds that item's text in the
// engine's language, which may be another than the page's now (an event sent before a switch): the
// page shows the item in its own.
export function showInput(c, v) {
  if ('checked' in v) c.input.checked = v.checked;
  else if (c.row.kind === 'combo') setComboIndex(c, v.index, v.index >= 0 ? c.items[v.index] : v.text);
  else c.input.value = v.text;
}

// The controls that stay usable during a long run, as in the window: the countdown's button. Its
// click runs in the worker beside the run (worker.js, runAside).
export const kUsableDuringRuns = new Set(['TimerStart']);

// One control as the inputs' enabling leaves it (`enabled`: no run going on); a field the other
// settings leave unused (app/setting_use.h, the engine's "unused") stays disabled.
export function setInputEnabled(c, enabled) {
  const k = c.row.kind;
  const on = enabled && !c.unused;
  if (k === 'edit' || k === 'check') c.input.disabled = !on;
  else if (k === 'combo') c.input.disabled = c.opener.disabled = !on;
  else if (k === 'button') c.el.disabled = !enabled && !kUsableDuringRuns.has(c.row.name);
  else if (k === 'memo') c.input.readOnly = !enabled;
}
