// The engine's part of the page: the events of the window go to the worker (worker.js) one at a
// time, with the inputs changed since the last; what the handlers did comes back as ops, carried
// out here; long runs show their progress and can be stopped. The window is drawn while the engine
// starts; events wait for it.
import { closeComboList } from './combos.js';
import {
  controls, earlyMessages, form1, inputState, isInput, kUsableDuringRuns, mark, sameState, setInputEnabled, showInput, testHooks,
  worker,
} from './controls.js';
import { countdown, countdownRunning } from './timer.js';
import { drawnState, ensureBuilt } from './drawing.js';
import { fileOp, files, openFile, say, takeBack } from './files.js';
import { saveKept } from './kept.js';
import { copyMemo, memoView, showBox } from './memo.js';
import { pageLanguage, rowTexts } from './texts.js';

export let engineReady = false;  // the engine has run the start-up actions and takes events
// What waits for the engine to be ready: called once it is, in order.
export const onEngineReady = [];

// The progress bar and the Stop button of long runs (the window's own, not the table's), on the
// bar beside the tab strip (index.html).
const progressBox = document.getElementById('run-progress');
const progressBar = progressBox.querySelector('.bar');
const progressText = progressBox.querySelector('.text');
const stopButton = document.getElementById('run-stop');
stopButton.addEventListener('click', () => worker.postMessage({ type: 'stop' }));

function showProgress(done, total) {
  if (total <= 0) return;
  const permille = Math.floor(Math.min(done, total) * 1000 / total);
  progressBox.setAttribute('aria-valuenow', String(permille));
  progressBar.style.width = permille / 10 + '%';
  progressText.textContent = Math.floor(permille / 10) + '%';
}

// Each row of the event table, with the page event that stands for it: a check box fires on every
// change of its state, an edit on every change of its text, a combo on a pick or an edit (its
// `fire`, combos.js). Wires the controls `made` (the others are wired when they are made).
export function wire(events, made) {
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
}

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
    const c = controls.get(name);
    showUse(c, v);
    showItems(c, v);
    if (!('text' in v || 'checked' in v)) continue;  // only its use changed
    engineHolds.set(name, v);
    showInput(c, v);
  }
  saveKept();
}

// A field the other settings leave unused (app/setting_use.h) is drawn disabled, as in the
// window: the engine's state of the input says so with "unused", sent when it changes.
function showUse(c, v) {
  if (!('unused' in v)) return;
  c.unused = v.unused;
  setInputEnabled(c, !running);
}

// A combo whose list follows other settings (the "wild" tab's places): its list as the engine
// gives it, in the engine's language, sent when it changes ("items").
function showItems(c, v) {
  if (!('items' in v)) return;
  c.items = v.items;
  c.ownItems = true;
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
    showUse(c, v);
    showItems(c, v);
    if (!sameState(inputState(c), drawnState.get(name))) continue;
    const startText = 'text' in v && language !== pageLanguage && v.text === rowTexts(c.row, language).caption;
    showInput(c, startText ? { ...v, text: rowTexts(c.row).caption } : v);
  }
}

const pending = [];
let inFlight = null;
export let running = false;
let focusBeforeRun = null;

let asides = 0;  // such clicks sent and not yet answered
// Nothing waiting for the engine or running in it, and the engine ready.
export const queueIdle = () => engineReady && !inFlight && pending.length === 0 && asides === 0;
function fireAside(control) {
  asides++;
  worker.postMessage({ type: 'aside', control, state: changedInputs(), countdownRunning: countdownRunning() });
}

export function enqueue(message) {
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
  for (const c of controls.values()) setInputEnabled(c, enabled);
  // A run goes on in the language it started in.
  document.getElementById('language').disabled = !enabled;
  if (!enabled) closeComboList();
}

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
      // Closing the panel gives the focus back: to the button of the run that opened it, or to where
      // it was.
      case 'open': openFile(op[1], () => (running ? focusBeforeRun : document.activeElement)); break;
      case 'create': files.create(op[1]); break;
      case 'data': files.write(op[1], op[2]); break;
      case 'size': files.grow(op[1], op[2]); break;
      case 'close': fileOp(() => files.close(op[1], op[2], op[3])); break;
      case 'countdown': if (countdown) countdown.take(op[1]); break;
    }
  }
  showAppended();
}

// Leaving or reloading the page during a run or a countdown, or with a written file not yet
// downloaded, asks first (the browser's own prompt): the files live only as long as the page, and
// a countdown cannot be taken up again.
window.addEventListener('beforeunload', (e) => {
  if (!running && !files.unsaved() && !countdownRunning()) return;
  e.preventDefault();
  e.returnValue = '';
});

// Takes what the worker says, from what it said before the page listened on.
export function listen() {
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
      for (const f of onEngineReady.splice(0)) f();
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
      takeBack(sent);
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
  for (const e of earlyMessages.splice(0)) worker.onmessage(e);
  worker.onerror = (e) => {
    document.body.dataset.fault = e.message || 'the engine could not start';
  };
}
