// The files the tools write, in the list beside the window from which they download, and the
// panel that shows one; files dropped on the page; and the line beside the window that names
// those an event wrote.
import { testHooks } from './controls.js';
import { formatText, tr } from './texts.js';

// The worker writes every file into this page's own folder of the browser's private storage for
// the site (the origin private file system) as the engine writes it, so a file of hundreds of
// megabytes never sits in the page's memory; its download link reads it from there. A browser
// without that storage sends the bytes here, and the page keeps them in memory.
let fileChain = Promise.resolve();
export let fileOpsWaiting = 0;
export function fileOp(step) {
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

export const files = {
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
// `focusBack()` says where the focus goes back to.
async function viewFile(name, focusBack) {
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
    focusBeforeViewer = focusBack();
    viewer.show();
  }
  viewer.querySelector('.viewer-close').focus({ preventScroll: true });
}

// Opens a file the engine names; it may still be on its way to the storage: the panel waits for it
// to be complete.
export function openFile(name, focusBack) {
  fileOpsWaiting++;
  viewFile(name, focusBack).catch((error) => console.error(error)).finally(() => { fileOpsWaiting--; });
}

// ---- files dropped on the page ---------------------------------------------------------------------

// A file dropped on the page goes to the engine's check (the handler of a drop), as one dropped
// on the window does. `engine`: { ready(), running(), enqueue(message) } (engine.js).
const kRecordBytes = 135;
export function takeDrops(engine) {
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
    if (!engine.ready()) {
      say('読み込みが終わってから、もう一度ファイルを放り込んでください。');
      testHooks.dropsTaken++;
      return;
    }
    // Only the first bytes of each file are read, as the desktop reads them; a folder or a file the
    // browser cannot read reaches the handler as a path it cannot open. Drops go to the engine in
    // the order they came, however long each one's reading takes.
    const read = Promise.all(dropped.map(async (file, i) => {
      const entry = items[i] && items[i].webkitGetAsEntry ? items[i].webkitGetAsEntry() : null;
      if (entry && entry.isDirectory) return { name: file.name, bytes: null };
      try {
        return { name: file.name, bytes: await file.slice(0, kRecordBytes).arrayBuffer() };
      } catch {
        return { name: file.name, bytes: null };
      }
    }));
    const turn = dropsInOrder.then(() => read);
    dropsInOrder = turn.then(() => {}, () => {});
    const entries = await turn;
    if (entries.length) {
      const message = { type: 'event', drop: entries, longRun: false };
      if (engine.running()) say('実行中です。放り込まれたファイル（%d 個）は、終わってからチェックします。', [], message, [entries.length]);
      engine.enqueue(message);
    }
    testHooks.dropsTaken++;
  });
}
// The last drop's turn: a drop's files are handed on after those of every drop before it.
let dropsInOrder = Promise.resolve();

// ---- the line beside the window ----------------------------------------------------------------------

const notice = document.getElementById('notice');
// Says something beside the window: links to written files, then a text of tr() with its
// conversions filled from `values`. `about` names what it is about, so that it can be taken back
// once that is over.
let noticeAbout = null;
let noticeSaid = null;  // what the line says, to say it again in another language
export function say(text, links = [], about = null, values = []) {
  noticeAbout = about;
  noticeSaid = { text, links, values };
  drawNotice();
  notice.hidden = false;
}
export function drawNotice() {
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
// Takes the line back when it is about `about`.
export function takeBack(about) {
  if (noticeAbout !== about) return;
  notice.hidden = true;
  noticeAbout = null;
}
