// Files dropped on the page: each goes to the engine's check (the handler of a drop), as a file
// dropped on the window does.
import { engineReady, enqueue, running } from './engine.js';
import { say } from './files.js';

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
