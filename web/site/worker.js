// The engine's worker: holds the form (web/engine.cpp), runs every event of the page on it, and
// sends back what the handlers did. Written files never stay here: their bytes go to the page in
// pieces as they are written.
'use strict';
importScripts('rngcalc-engine.js');

const kPollMs = 50;             // how often a long run lets the worker take the page's messages
const kSendBytes = 1 << 21;     // file bytes gathered before they go to the page
const kUnwrittenLimit = 16 << 20;  // file bytes the page may hold unstored before a run waits

let engine = null;
let stop = false;
let lastPoll = 0;
let ops = [];                   // what the page has to do, in order
let gathered = 0;               // file bytes in ops
let sentBytes = 0, storedBytes = 0;  // file bytes sent to the page, and stored by it
let storedWaiter = null;
const boxes = new Map();
let nextBox = 1;

function flush() {
  if (ops.length === 0) return;
  const transfer = ops.filter((op) => op[0] === 'data').map((op) => op[2].buffer);
  postMessage({ type: 'ops', ops }, transfer);
  ops = [];
  gathered = 0;
}

const host = {
  memoAppend(memo, line) { ops.push(['append', memo, line]); },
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
  // Sends what has gathered and lets the worker take its messages; waits while the page holds
  // too many file bytes that it has not stored yet.
  async poll() {
    flush();
    await new Promise((resolve) => setTimeout(resolve, 0));
    while (sentBytes - storedBytes > kUnwrittenLimit && !stop) {
      await new Promise((resolve) => { storedWaiter = resolve; });
    }
    lastPoll = performance.now();
  },
  stopRequested() { return stop; },
};

// The current folder of the engine is /out: every file created there reaches the page as it is
// written (the page keeps it on disk where the browser allows, see app.js). The engine's own
// file system keeps no byte of it.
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

function outputStreamOps(base) {
  const writing = (stream) => (stream.flags & 3) !== 0;
  return Object.assign({}, base, {
    // Every opening for writing creates the file anew (the program opens them so).
    open(stream) {
      if (writing(stream)) ops.push(['create', stream.node.name]);
    },
    close(stream) {
      if (writing(stream)) ops.push(['close', stream.node.name]);
    },
    read() { return 0; },
    write(stream, buffer, offset, length) {
      const bytes = buffer.slice(offset, offset + length);
      ops.push(['data', stream.node.name, bytes]);
      stream.node.usedBytes += length;
      sentBytes += length;
      gathered += length;
      if (gathered >= kSendBytes) flush();
      return length;
    },
  });
}

async function runEvent(message) {
  stop = false;
  lastPoll = performance.now();
  for (const [name, value] of Object.entries(message.state)) {
    if ('checked' in value) engine._rng_set_checked_js(name, value.checked);
    else engine._rng_set_text_js(name, value.text, value.index ?? -1);
  }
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
  flush();
  postMessage({ type: 'done', state: JSON.parse(state), memoryBytes: engine.HEAP8.buffer.byteLength });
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

let queue = Promise.resolve();
onmessage = (e) => {
  const m = e.data;
  if (m.type === 'stop') {
    stop = true;
    if (storedWaiter) storedWaiter();
  } else if (m.type === 'box-answer') {
    const resolve = boxes.get(m.id);
    boxes.delete(m.id);
    if (resolve) resolve(m.ok);
  } else if (m.type === 'stored') {
    storedBytes += m.bytes;
    if (storedWaiter && sentBytes - storedBytes <= kUnwrittenLimit) {
      const w = storedWaiter;
      storedWaiter = null;
      w();
    }
  } else if (m.type === 'event') {
    // One event at a time: the next waits for the one before, boxes and polls included.
    queue = queue.then(() => runEvent(m)).catch((error) => {
      postMessage({ type: 'fault', message: String(error && error.stack || error) });
    });
  }
};

createEngine({ host }).then((module) => {
  engine = module;
  routeOutputFiles(module.FS);
  const cwrap = (name, args) => module.cwrap(name, null, args);
  module._rng_set_text_js = cwrap('rng_set_text', ['string', 'string', 'number']);
  module._rng_set_checked_js = cwrap('rng_set_checked', ['string', 'number']);
  const tables = JSON.parse(module.ccall('rng_tables', 'string', [], []));
  const state = JSON.parse(module.ccall('rng_start', 'string', [], []));
  flush();
  postMessage({ type: 'ready', tables, state });
});
