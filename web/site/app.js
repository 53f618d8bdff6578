// The page: draws the window from the control table that the engine exports, wires every row of
// its event table, and carries out what the handlers do (memo lines, boxes, progress, written
// files). The engine runs in a worker (worker.js), so long runs leave the page responsive.
'use strict';

const form1 = document.getElementById('form1');
const worker = new Worker('worker.js');
const controls = new Map();   // name -> { row, el, input, select, index }
let tables = null;

// ---- drawing the window from the control table ---------------------------------------------------

function place(el, row) {
  el.classList.add('ctl');
  el.style.left = row.left + 'px';
  el.style.top = row.top + 'px';
  el.style.width = row.width + 'px';
  el.style.height = row.height + 'px';
  el.dataset.name = row.name;
  el.dataset.kind = row.kind;
  if (!row.visible) el.hidden = true;
}

// Where the children of a control go.
function childArea(name) {
  if (name === '') return form1;
  const c = controls.get(name);
  return c.area || c.el;
}

function build(t) {
  tables = t;
  window.rngcalcTables = t;
  form1.style.width = t.width + 'px';
  form1.style.height = t.height + 'px';
  for (const row of t.controls) {
    const parent = childArea(row.parent);
    const c = { row, el: null, input: null, select: null, index: row.itemIndex };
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
        button.textContent = row.caption;
        button.dataset.tab = row.name;
        button.setAttribute('role', 'tab');
        button.addEventListener('click', () => showTab(page, c));
        page.strip.append(button);
        c.tabButton = button;
        page.tabs.push(c);
        parent.append(c.el);
        controls.set(row.name, c);
        continue;  // a sheet fills its page; it has no geometry of its own
      }
      case 'group': {
        c.el = document.createElement('div');
        c.el.className = 'group';
        const legend = document.createElement('span');
        legend.className = 'legend';
        legend.textContent = row.caption;
        c.el.append(legend);
        break;
      }
      case 'label':
      case 'display':
        c.el = document.createElement('div');
        c.el.className = row.kind;
        c.el.textContent = row.caption;
        if (row.kind === 'display') c.el.style.fontSize = `${Math.floor(row.height * 3 / 4)}px`;
        break;
      case 'edit':
        c.el = c.input = document.createElement('input');
        c.input.type = 'text';
        c.input.value = row.caption;
        break;
      case 'combo': {
        c.el = document.createElement('div');
        c.el.className = 'combo';
        c.input = document.createElement('input');
        c.input.type = 'text';
        c.input.value = row.caption;
        c.select = document.createElement('select');
        c.select.tabIndex = -1;
        c.select.setAttribute('aria-label', row.name + ' の項目');
        for (const item of row.items) c.select.append(new Option(item, item));
        c.el.append(c.input, c.select);
        setComboIndex(c, row.itemIndex, row.itemIndex >= 0 ? row.items[row.itemIndex] : row.caption);
        break;
      }
      case 'check': {
        c.el = document.createElement('label');
        c.el.className = 'check';
        c.input = document.createElement('input');
        c.input.type = 'checkbox';
        c.input.checked = row.checked;
        const caption = document.createElement('span');
        caption.textContent = row.caption;
        c.el.append(c.input, caption);
        break;
      }
      case 'button':
        c.el = document.createElement('button');
        c.el.type = 'button';
        c.el.textContent = row.caption;
        break;
      case 'memo':
        c.el = c.input = document.createElement('textarea');
        c.input.value = row.caption;
        c.input.spellcheck = false;
        c.input.wrap = 'off';
        break;
      default:
        throw new Error('unknown kind of control: ' + row.kind);
    }
    if (c.input) c.input.name = row.name;
    place(c.el, row);
    parent.append(c.el);
    controls.set(row.name, c);
  }
  for (const c of controls.values()) if (c.tabs && c.tabs.length) showTab(c, c.tabs[0]);
  buildRunControls();
  wire(t.events);
}

function showTab(page, tab) {
  for (const t of page.tabs) {
    t.el.hidden = t !== tab;
    t.tabButton.setAttribute('aria-selected', String(t === tab));
  }
}

function setComboIndex(c, index, text) {
  c.index = index;
  c.select.selectedIndex = index;
  if (text !== undefined) c.input.value = text;
}

// The progress bar and the Stop button of long runs: the window's own, not the table's.
let progressBar, progressText, stopButton;
function buildRunControls() {
  const box = document.createElement('div');
  box.id = 'run-progress';
  box.setAttribute('role', 'progressbar');
  box.setAttribute('aria-valuemin', '0');
  box.setAttribute('aria-valuemax', '1000');
  box.hidden = true;
  progressBar = document.createElement('div');
  progressBar.className = 'bar';
  progressText = document.createElement('span');
  progressText.className = 'text';
  box.append(progressBar, progressText);
  stopButton = document.createElement('button');
  stopButton.id = 'run-stop';
  stopButton.type = 'button';
  stopButton.textContent = '中断';
  stopButton.hidden = true;
  stopButton.addEventListener('click', () => worker.postMessage({ type: 'stop' }));
  form1.append(box, stopButton);
}

function showProgress(done, total) {
  if (total <= 0) return;
  const permille = Math.floor(Math.min(done, total) * 1000 / total);
  const box = document.getElementById('run-progress');
  box.setAttribute('aria-valuenow', String(permille));
  progressBar.style.width = permille / 10 + '%';
  progressText.textContent = Math.floor(permille / 10) + '%';
}

// ---- events --------------------------------------------------------------------------------------

// Each row of the event table, with the page event that stands for it: a check box fires on every
// change of its state, an edit on every change of its text, a combo on a pick or an edit.
function wire(events) {
  for (const e of events) {
    const c = controls.get(e.control);
    const fire = () => enqueue({ type: 'event', control: e.control, event: e.event, longRun: e.longRun });
    if (c.row.kind === 'button') {
      c.el.addEventListener('click', fire);
    } else if (c.row.kind === 'check') {
      c.input.addEventListener('change', fire);
    } else if (c.row.kind === 'edit') {
      c.input.addEventListener('input', fire);
    } else if (c.row.kind === 'combo') {
      c.select.addEventListener('change', () => {
        setComboIndex(c, c.select.selectedIndex, c.row.items[c.select.selectedIndex]);
        fire();
      });
      c.input.addEventListener('input', () => {
        // A typed text that equals an item selects that item; any other text selects none.
        setComboIndex(c, c.row.items.indexOf(c.input.value));
        fire();
      });
    }
  }
  // A combo without an event still keeps its selection in step with what is shown.
  for (const c of controls.values()) {
    if (c.row.kind !== 'combo' || events.some((e) => e.control === c.row.name)) continue;
    c.select.addEventListener('change', () => setComboIndex(c, c.select.selectedIndex, c.row.items[c.select.selectedIndex]));
    c.input.addEventListener('input', () => setComboIndex(c, c.row.items.indexOf(c.input.value)));
  }
}

function readState() {
  const state = {};
  for (const c of controls.values()) {
    const k = c.row.kind;
    if (k === 'check') state[c.row.name] = { checked: c.input.checked };
    else if (k === 'edit') state[c.row.name] = { text: c.input.value };
    else if (k === 'combo') state[c.row.name] = { text: c.input.value, index: c.index };
  }
  return state;
}

// Shows what code wrote: only the inputs whose value the event changed, so what the user typed
// meanwhile stays.
function applyState(after, before) {
  for (const [name, v] of Object.entries(after)) {
    const b = before[name];
    if (b && JSON.stringify(b) === JSON.stringify(v)) continue;
    const c = controls.get(name);
    if ('checked' in v) c.input.checked = v.checked;
    else if (c.row.kind === 'combo') setComboIndex(c, v.index, v.text);
    else c.input.value = v.text;
  }
}

const pending = [];
let inFlight = null;
let running = false;

function enqueue(message) {
  if (running) return;  // the inputs are disabled during a long run
  pending.push(message);
  pump();
}

function pump() {
  if (inFlight || pending.length === 0) return;
  inFlight = pending.shift();
  inFlight.state = readState();
  if (inFlight.longRun) startRun();
  const transfer = (inFlight.drop || []).filter((f) => f.bytes).map((f) => f.bytes);
  worker.postMessage(inFlight, transfer);
}

function startRun() {
  running = true;
  setInputsEnabled(false);
  showProgress(0, 1);
  document.getElementById('run-progress').hidden = false;
  stopButton.hidden = false;
  document.body.dataset.running = '1';
}

function finishRun() {
  running = false;
  setInputsEnabled(true);
  document.getElementById('run-progress').hidden = true;
  stopButton.hidden = true;
  delete document.body.dataset.running;
}

function setInputsEnabled(enabled) {
  for (const c of controls.values()) {
    const k = c.row.kind;
    if (k === 'edit' || k === 'check') c.input.disabled = !enabled;
    else if (k === 'combo') c.input.disabled = c.select.disabled = !enabled;
    else if (k === 'button') c.el.disabled = !enabled;
    else if (k === 'memo') c.input.readOnly = !enabled;
  }
}

// ---- what the handlers do --------------------------------------------------------------------------

function runOps(ops) {
  const appended = new Map();  // memo -> lines waiting to be shown, in order
  const showAppended = () => {
    for (const [memo, lines] of appended) {
      const area = controls.get(memo).input;
      area.value = (area.value === '' ? '' : area.value + '\n') + lines.join('\n');
      area.scrollTop = area.scrollHeight;
    }
    appended.clear();
  };
  for (const op of ops) {
    switch (op[0]) {
      case 'append': {
        if (!appended.has(op[1])) appended.set(op[1], []);
        appended.get(op[1]).push(op[2]);
        break;
      }
      case 'clear':
        showAppended();
        controls.get(op[1]).input.value = '';
        break;
      case 'copy':
        showAppended();
        copyMemo(controls.get(op[1]).input);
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
      case 'close': fileOp(() => files.close(op[1], op[2], op[3])); break;
    }
  }
  showAppended();
}

function copyMemo(area) {
  area.select();
  const text = area.value;
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(text).catch(() => document.execCommand('copy'));
  } else {
    document.execCommand('copy');
  }
  window.rngcalcClipboard = text;  // what was copied, for anyone who looks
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
  dialog.setAttribute('aria-label', kind === 'confirm' ? '確認' : kind === 'error' ? 'エラー' : '情報');
  const buttons = dialog.querySelector('.box-buttons');
  buttons.replaceChildren();
  const answer = (ok) => {
    dialog.close();
    boxQueue.shift();
    worker.postMessage({ type: 'box-answer', id, ok });
    window.rngcalcLastAnswerAt = performance.now();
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
  if (kind === 'confirm') add('キャンセル', false);
  // Escape answers with the box's escape button: キャンセル for a confirmation, OK otherwise.
  dialog.oncancel = (e) => {
    e.preventDefault();
    answer(kind !== 'confirm');
  };
  dialog.showModal();
  ok.focus();
}

// ---- written files -----------------------------------------------------------------------------------

// The worker writes every file into the browser's private storage for this site (the origin
// private file system) as the engine writes it, so a file of hundreds of megabytes never sits in
// the page's memory; its download link reads it from there. A browser without that storage sends
// the bytes here, and the page keeps them in memory.
let fileChain = Promise.resolve();
let fileOpsWaiting = 0;
function fileOp(step) {
  fileOpsWaiting++;
  fileChain = fileChain.then(step).catch((error) => console.error(error)).finally(() => { fileOpsWaiting--; });
}

// True once no event is waiting or running and every written file is ready for download.
window.rngcalcIdle = () => tables !== null && !inFlight && pending.length === 0 && fileOpsWaiting === 0 &&
  boxQueue.length === 0;

const files = {
  entries: new Map(),
  stored: false,
  folder: null,
  setStored(stored) {
    this.stored = stored;
    document.getElementById('storage-note').textContent = stored ? '' :
      'このブラウザではファイルをページのメモリに保持します（大きなファイルには向きません）。';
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
    }
    Object.assign(entry, { size: 0, done: false, url: null, file: null, parts: this.stored ? null : [] });
    entry.closed = new Promise((resolve) => { entry.markClosed = resolve; });
    this.show(entry);
  },
  write(name, bytes) {
    const entry = this.entries.get(name);
    entry.parts.push(bytes);
    entry.size += bytes.byteLength;
  },
  // `stored` names the file in the storage that holds it.
  async close(name, size, stored) {
    const entry = this.entries.get(name);
    if (this.stored) {
      if (!this.folder) this.folder = await (await navigator.storage.getDirectory()).getDirectoryHandle('rngcalc-files');
      entry.file = await (await this.folder.getFileHandle(stored)).getFile();
    } else {
      entry.file = new Blob(entry.parts);
      entry.parts = null;
    }
    entry.size = size;
    entry.done = true;
    entry.url = URL.createObjectURL(entry.file);
    this.show(entry);
    entry.markClosed();
  },
  show(entry) {
    entry.shownAt = performance.now();
    const size = document.createElement('span');
    size.className = 'size';
    size.textContent = entry.size.toLocaleString('en-US') + ' バイト' + (entry.done ? '' : '（書き込み中）');
    if (entry.done) {
      const a = document.createElement('a');
      a.href = entry.url;
      a.download = entry.name;
      a.textContent = entry.name;
      entry.li.replaceChildren(a, size);
    } else {
      entry.li.replaceChildren(document.createTextNode(entry.name), size);
    }
    entry.li.dataset.done = entry.done ? '1' : '0';
    entry.li.dataset.size = String(entry.size);
  },
};

// "Opens" a written file as the desktop would: its text, decoded from code page 932, in a panel.
const kViewBytes = 4 << 20;
async function viewFile(name) {
  const entry = files.entries.get(name);
  if (!entry) return;
  await entry.closed;
  const bytes = await entry.file.slice(0, kViewBytes).arrayBuffer();
  let text = new TextDecoder('shift_jis').decode(bytes);
  if (entry.file.size > kViewBytes) text += `\n…（先頭の ${kViewBytes.toLocaleString('en-US')} バイトのみ表示。全体はダウンロードしてください）`;
  const viewer = document.getElementById('viewer');
  viewer.querySelector('.viewer-name').textContent = name;
  viewer.querySelector('.viewer-text').textContent = text;
  viewer.querySelector('.viewer-close').onclick = () => viewer.close();
  if (!viewer.open) viewer.show();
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
  if (!tables) return;
  const items = [...(e.dataTransfer.items || [])];
  const dropped = [...e.dataTransfer.files];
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
  if (entries.length) enqueue({ type: 'event', drop: entries, longRun: false });
});

// ---- the worker ------------------------------------------------------------------------------------

worker.onmessage = (e) => {
  const m = e.data;
  if (m.type === 'ready') {
    files.setStored(m.stored);
    build(m.tables);
    applyState(m.state, {});
    window.rngcalcStartState = m.state;
    form1.classList.remove('loading');
    form1.removeAttribute('aria-busy');
    document.body.dataset.ready = '1';
    window.rngcalcReadyAt = performance.now();
  } else if (m.type === 'ops') {
    runOps(m.ops);
  } else if (m.type === 'box') {
    showBox(m.id, m.kind, m.message);
  } else if (m.type === 'done') {
    const sent = inFlight;
    inFlight = null;
    window.rngcalcLastDoneAt = performance.now();
    applyState(m.state, sent.state);
    document.body.dataset.engineMemory = String(m.memoryBytes);
    if (sent.longRun) finishRun();
    pump();
  } else if (m.type === 'fault') {
    console.error(m.message);
    document.body.dataset.fault = m.message;
  }
};
worker.onerror = (e) => {
  document.body.dataset.fault = e.message || 'the engine could not start';
};

