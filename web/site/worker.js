// The engine's worker: holds the form (web/engine.cpp), runs every event of the page on it, and
// sends back what the handlers did. Written files never stay here (see routeOutputFiles).
'use strict';
// The instants of the engine's start, for the benchmark: [what, ms] on the clock that the page
// shares (performance.timeOrigin + now()).
const startMarks = [];
const mark = (what) => startMarks.push([what, performance.timeOrigin + performance.now()]);
mark('worker script runs');
// The engine's code is fetched while its script loads, and compiled as it arrives.
const engineCode = fetch('rngcalc-engine.wasm');
importScripts('rngcalc-engine.js');
mark('engine script loaded');

const kPollMs = 50;             // how often a long run lets the worker take the page's messages
const kSendBytes = 1 << 21;     // file bytes (without storage) or memo bytes gathered before they go to the page

let engine = null;
let stop = false;
let stopped = false;            // the current event's run saw the Stop and ended early
let lastPoll = 0;
let ops = [];                   // what the page has to do, in order
let gathered = 0;               // file bytes in ops
const yieldChannel = new MessageChannel();
const boxes = new Map();
let nextBox = 1;

function flush() {
  // How far each file being written has come, for the page's list.
  for (const output of outputs.values()) {
    if (!output.closing && output.size !== output.shownSize) {
      ops.push(['size', output.name, output.size]);
      output.shownSize = output.size;
    }
  }
  if (ops.length === 0) return;
  const transfer = [];
  for (const op of ops) {
    if (op[0] === 'data') transfer.push(op[2].buffer);
    else if (op[0] === 'append') for (const bytes of op[2]) transfer.push(bytes.buffer);
  }
  postMessage({ type: 'ops', ops }, transfer);
  ops = [];
  gathered = 0;
}

const host = {
  // `bytes`: lines in a row to one memo, joined by '\n', in UTF-8 (the engine sends them so; they
  // go to the page as they are, moved rather than copied, and the page decodes them). Texts in a
  // row to one memo go as one op.
  memoAppend(memo, bytes) {
    const last = ops[ops.length - 1];
    if (last && last[0] === 'append' && last[1] === memo) last[2].push(bytes);
    else ops.push(['append', memo, [bytes]]);
    gathered += bytes.length;
    if (gathered >= kSendBytes) flush();
  },
  memoClear(memo) { ops.push(['clear', memo]); },
  copyMemo(memo) { ops.push(['copy', memo]); },
  openFile(path) { ops.push(['open', path]); },
  progress(done, total) {
    const last = ops[ops.length - 1];
    if (last && last[0] === 'progress') ops.pop();
    ops.push(['progress', done, total]);
  },
  box(kind, message) {
    flush();
    const id = nextBox++;
    postMessage({ type: 'box', id, kind, message });
    return new Promise((resolve) => boxes.set(id, resolve));
  },
  mayPoll() { return performance.now() - lastPoll >= kPollMs; },
  // Sends what has gathered and lets the worker take its messages (a message to itself comes
  // back after those already waiting, without the delay of a timer).
  async poll() {
    flush();
    await new Promise((resolve) => {
      yieldChannel.port1.onmessage = resolve;
      yieldChannel.port2.postMessage(0);
    });
    lastPoll = performance.now();
  },
  stopRequested() {
    if (stop) stopped = true;
    return stop;
  },
  countdown(what) { ops.push(['countdown', what]); },
  aside: false,  // true while a click runs beside a sleeping event (runAside)
};

// The current folder of the engine is /out: every file created there goes straight to the
// browser's private storage for this site (the origin private file system), written in place as
// the engine writes it, so neither the engine nor the page holds a whole file; the page offers it
// for download from there. Without that storage the bytes go to the page, which keeps them.
//
// Each page has a folder of its own there, rngcalc-pages/<random id>, held by a Web Lock of the
// same id for as long as the page lives: a page never touches another page's files, and a folder
// is removed (by the next page that starts) only once no lock holds it, that is once its page is
// gone.
let storage = null;             // this page's folder in the private storage, or null
let storageId = null;
const outputs = new Map();      // name -> the output file being written
const created = [];             // every output file of the current event
const kPagesFolder = 'rngcalc-pages';
const lockName = (id) => 'rngcalc-page-' + id;

// Holds the lock of `id` until the worker ends; resolves once it is held.
function holdLock(id) {
  return new Promise((held) => {
    navigator.locks.request(lockName(id), () => {
      held();
      return new Promise(() => {});
    });
  });
}

async function openStorage() {
  try {
    if (!navigator.locks || !navigator.storage || !navigator.storage.getDirectory) return null;
    const id = crypto.randomUUID();
    // The lock comes first: a folder whose lock is free belongs to no page.
    await holdLock(id);
    const pages = await (await navigator.storage.getDirectory()).getDirectoryHandle(kPagesFolder, { create: true });
    const folder = await pages.getDirectoryHandle(id, { create: true });
    const probe = await folder.getFileHandle('probe', { create: true });
    if (!probe.createSyncAccessHandle) return null;
    (await probe.createSyncAccessHandle()).close();
    await folder.removeEntry('probe');
    storageId = id;
    removeGonePages(pages, id);
    return folder;
  } catch {
    return null;
  }
}

// Removes the folders of pages that are gone: each one while holding its lock, so a page that
// still lives keeps its folder.
async function removeGonePages(pages, own) {
  for await (const [name, handle] of pages.entries()) {
    if (name === own || handle.kind !== 'directory') continue;
    await navigator.locks.request(lockName(name), { ifAvailable: true }, async (lock) => {
      if (lock) await pages.removeEntry(name, { recursive: true }).catch(() => {});
    });
  }
}

// One output file in the private storage. Its handle comes asynchronously: what is written before
// it is there waits in memory and is written as soon as it is (at the next pause of the engine at
// the latest; an event ends only once all its files are complete). Each creation gets a stored
// file of its own, so a file written anew never waits for the old one's bytes to be removed; and
// a stored file starts empty whatever its name held before.
let storedSerial = 0;
const storedNames = new Map();  // name -> the stored file that holds it
class StoredOutput {
  constructor(name) {
    this.name = name;
    this.stored = String(++storedSerial);
    this.size = 0;
    this.handle = null;
    this.waiting = [];
    this.closing = false;
    const old = storedNames.get(name);
    storedNames.set(name, this.stored);
    if (old) storage.removeEntry(old).catch(() => {});
    this.ready = (async () => {
      const file = await storage.getFileHandle(this.stored, { create: true });
      this.handle = await file.createSyncAccessHandle();
      // Cut only what is there: a truncation also drops the room the browser has set aside for
      // the file, and the writes after it ask for room again (the shiny search took about 40 %
      // longer so).
      if (this.handle.getSize() > 0) this.handle.truncate(0);
      let at = 0;
      for (const bytes of this.waiting) at += this.handle.write(bytes, { at });
      this.waiting = [];
      if (this.closing) this.finish();
    })();
  }
  write(bytes) {
    if (this.handle) this.handle.write(bytes, { at: this.size });
    else this.waiting.push(bytes.slice());
    this.size += bytes.length;
  }
  close() {
    this.closing = true;
    if (this.handle) this.finish();
  }
  // Closing makes the bytes the file's for every reader; flush() would also wait for the disk,
  // which the desktop's writes do not.
  finish() {
    this.handle.close();
    this.handle = null;
    ops.push(['close', this.name, this.size, this.stored]);
  }
}

function routeOutputFiles(FS) {
  FS.mkdir('/out');
  FS.mkdir('/drop');
  const dir = FS.lookupPath('/out').node;
  const mknod = dir.node_ops.mknod;
  dir.node_ops = Object.assign({}, dir.node_ops, {
    mknod(parent, name, mode, dev) {
      const node = mknod(parent, name, mode, dev);
      if (FS.isFile(mode)) node.stream_ops = outputStreamOps(node.stream_ops);
      return node;
    },
  });
  FS.chdir('/out');
}

// The engine writes each file under a temporary name beside it, `.NAME.XXXXXX.tmp`, and renames it
// over NAME once the file is whole (app/disk_folder.h): the page knows it by NAME from the start.
const outputName = (node) => {
  const temporary = /^\.(.+)\.[0-9A-Za-z]{6}\.tmp$/.exec(node.name);
  return temporary ? temporary[1] : node.name;
};

function outputStreamOps(base) {
  const writing = (stream) => (stream.flags & 3) !== 0;
  return Object.assign({}, base, {
    // Every opening for writing creates the file anew (the program opens them so).
    open(stream) {
      if (!writing(stream)) return;
      const name = outputName(stream.node);
      ops.push(['create', name]);
      if (storage) {
        const output = new StoredOutput(name);
        outputs.set(name, output);
        created.push(output);
      }
    },
    close(stream) {
      if (!writing(stream)) return;
      const name = outputName(stream.node);
      if (storage) outputs.get(name).close();
      else ops.push(['close', name, stream.node.usedBytes]);
    },
    read() { return 0; },
    write(stream, buffer, offset, length) {
      const name = outputName(stream.node);
      if (storage) {
        outputs.get(name).write(buffer.subarray(offset, offset + length));
      } else {
        ops.push(['data', name, buffer.slice(offset, offset + length)]);
        gathered += length;
        if (gathered >= kSendBytes) flush();
      }
      stream.node.usedBytes += length;
      return length;
    },
  });
}

// The page's language ("ja" or "en"): the page says it first thing, and the start-up actions wait
// for it; every event then carries the language it runs in.
let startLanguage = null;
let languageGiven;
const languageKnown = new Promise((resolve) => { languageGiven = resolve; });

// The inputs the page changed since its last event, and whether its countdown still runs. `call`
// calls an export with string arguments.
function takeState(message, call) {
  for (const [name, value] of Object.entries(message.state)) {
    if ('checked' in value) call('rng_set_checked', name, value.checked ? 1 : 0);
    else call('rng_set_text', name, value.text, value.index ?? -1);
  }
  engine._rng_set_countdown_running(message.countdownRunning ? 1 : 0);
}
const callWrapped = (name, ...args) => engine.cwrap(name, null, args.map((a) => typeof a))(...args);

async function runEvent(message) {
  stop = false;
  stopped = false;
  lastPoll = performance.now();
  callWrapped('rng_set_language', message.language);
  takeState(message, callWrapped);
  let state;
  if (message.drop) {
    const paths = placeDroppedFiles(message.drop);
    engine.FS.chdir('/drop');
    try {
      state = await engine.ccall('rng_drop', 'string', ['string'], [paths.join('\n')], { async: true });
    } finally {
      engine.FS.chdir('/out');
    }
  } else {
    state = await engine.ccall('rng_fire', 'string', ['string', 'number'],
                               [message.control, message.event === 'click' ? 0 : 1], { async: true });
  }
  // Every file of the event is complete in the storage before the page hears that it is done.
  await Promise.all(created.map((o) => o.ready));
  outputs.clear();
  created.length = 0;
  flush();
  postMessage({ type: 'done', state: JSON.parse(state), memoryBytes: engine.HEAP8.buffer.byteLength, stopped });
}

// A click that the page lets through during a long run (the countdown's button): it runs at once,
// while the run sleeps in a poll or a box (or, if the run has ended meanwhile, between events),
// and never sleeps itself.
function runAside(message) {
  try {
    host.aside = true;
    takeState(message, callBeside);
    const state = stringAt(callBeside('rng_fire_aside', message.control));
    flush();
    postMessage({ type: 'aside-done', state: JSON.parse(state) });
  } catch (error) {
    postMessage({ type: 'fault', message: String(error && error.stack || error) });
  } finally {
    host.aside = false;
  }
}

// Calls an export beside a sleeping event: ccall would take it for a call that slept, and answer
// only once that event is over. Strings go in as UTF-8 copies on the heap.
const utf8In = new TextEncoder();
const utf8Out = new TextDecoder();
function callBeside(name, ...args) {
  const pointers = args.map((a) => {
    if (typeof a !== 'string') return a;
    const bytes = utf8In.encode(a + '\0');
    const at = engine._malloc(bytes.length);
    engine.HEAPU8.set(bytes, at);
    return at;
  });
  try {
    return engine['_' + name](...pointers);
  } finally {
    args.forEach((a, i) => { if (typeof a === 'string') engine._free(pointers[i]); });
  }
}
function stringAt(at) {
  const heap = engine.HEAPU8;
  let end = at;
  while (heap[end] !== 0) end++;
  return utf8Out.decode(heap.subarray(at, end));
}

// Dropped files are read by the drop handler from /drop: the first bytes of each, or nothing for
// an entry the page could not read (its path then names no file). Returns the paths in order.
function placeDroppedFiles(files) {
  const FS = engine.FS;
  for (const name of FS.readdir('/drop')) {
    if (name !== '.' && name !== '..') removeTree(FS, '/drop/' + name);
  }
  const used = new Set();
  return files.map((file, i) => {
    // Two entries of one name (from two folders) each keep their own bytes.
    let path = file.name;
    if (used.has(path)) {
      FS.mkdir(`/drop/${i}`);
      path = `${i}/${file.name}`;
    }
    used.add(path);
    if (file.bytes) FS.writeFile('/drop/' + path, new Uint8Array(file.bytes));
    return path;
  });
}

function removeTree(FS, path) {
  if (FS.isDir(FS.stat(path).mode)) {
    for (const name of FS.readdir(path)) if (name !== '.' && name !== '..') removeTree(FS, `${path}/${name}`);
    FS.rmdir(path);
  } else {
    FS.unlink(path);
  }
}

// The storage opens beside the engine's start; the first event waits for it, the page does not.
const storageOpened = openStorage().then((folder) => {
  storage = folder;
  postMessage({ type: 'storage', storageId });
});
let queue = storageOpened;
onmessage = (e) => {
  const m = e.data;
  if (m.type === 'language') {
    startLanguage = m.language;
    languageGiven();
  } else if (m.type === 'stop') {
    stop = true;
  } else if (m.type === 'box-answer') {
    const resolve = boxes.get(m.id);
    boxes.delete(m.id);
    if (resolve) resolve(m.ok);
  } else if (m.type === 'aside') {
    runAside(m);
  } else if (m.type === 'event') {
    // One event at a time: the next waits for the one before, boxes and polls included.
    queue = queue.then(() => runEvent(m)).catch((error) => {
      postMessage({ type: 'fault', message: String(error && error.stack || error) });
    });
  }
};

// A host that does not send it as application/wasm gets it compiled from its bytes.
const instantiateWasm = (imports, receive) => {
  engineCode.then((response) => (mark('engine code answered'), response.headers.get('Content-Type') === 'application/wasm'
    ? WebAssembly.instantiateStreaming(response, imports)
    : response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports))))
    .then((r) => { mark('engine compiled'); receive(r.instance, r.module); })
    .catch((error) => postMessage({ type: 'fault', message: 'the engine could not start: ' + error }));
  return {};
};
createEngine({ host, instantiateWasm }).then(async (module) => {
  mark('engine runtime ready');
  engine = module;
  routeOutputFiles(module.FS);
  await languageKnown;
  const language = startLanguage;
  callWrapped('rng_set_language', language);
  const state = JSON.parse(module.ccall('rng_start', 'string', [], []));
  mark('start-up actions ran');
  flush();
  postMessage({ type: 'ready', state, marks: startMarks, language });
});
